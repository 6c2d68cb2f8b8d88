// Reading a whole content folder into a Content: every entry file and table
// file, with the problems of each file's own format.
#pragma once

#include <string>
#include <vector>

#include "content/content_model.h"
#include "content/problems.h"

// Reads the folder at root (a host path). Missing table files and an empty
// folder of entries are reported as pending (the content is still being
// written); files that break their format are errors.
void LoadContent(const std::string& root, Content* content, Problems* problems);

// The table files on their own, from their lines (also used by tests and
// the fuzz target).
void ReadNameTable(const std::string& file, const std::vector<std::string>& lines, TableList* table,
                   Problems* problems);
void ReadLabelTable(const std::string& file, const std::vector<std::string>& lines,
                    std::vector<LabelRow>* rows, Problems* problems);
void ReadNutrientTable(const std::string& file, const std::vector<std::string>& lines,
                       std::vector<NutrientRow>* rows, Problems* problems);
void ReadRdaGrid(const std::string& file, const std::vector<std::string>& lines, RdaGrid* grid,
                 Problems* problems);

// The .txt files of a folder (host path), sorted by name; empty when the
// folder does not exist.
std::vector<std::string> TextFilesIn(const std::string& folder);
// The sub-folders of a folder, sorted by name.
std::vector<std::string> FoldersIn(const std::string& folder);
