#include "tables/name_source.h"

NameSource::~NameSource() = default;
