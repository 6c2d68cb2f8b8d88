// The annotation editor's menu and text limit.
#include "controls/annotation_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"

namespace {

TEST(AnnotationEditorTest, TheMenuCopiesAndOpensTheHelp) {
  std::size_t count = 0;
  const AnnotationMenuRow* rows = AnnotationMenuRows(&count);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i)
    lines.push_back(rows[i].id == kAnnotationMenuSeparator ? std::string("-")
                                                           : std::to_string(rows[i].id) + " " + rows[i].text);
  EXPECT_EQ(lines, (std::vector<std::string>{"20003 &Copy user annotation to clipboard",
                                             "20004 &Print user annotation", "-", "20013 &Help"}));
}

TEST(AnnotationEditorTest, TheTextLimitLeavesRoomForTheTerminator) {
  struct Case {
    int recordSize, limit;
  } cases[] = {{2048, 2047}, {4096, 4095}, {2, 1}, {1, 0}, {0, 0}, {-5, 0}};
  for (const Case& c : cases) EXPECT_EQ(AnnotationTextLimit(c.recordSize), c.limit) << c.recordSize;
}

}  // namespace
