// Section headings: a line whose text up to its first colon (followed by a
// blank) is part of one of two fixed lists is a heading; the warning list's
// headings are red on the screen. The screen layout and the rich-text export
// use the same lists with different colon limits.
#pragma once

inline constexpr const char* kHeadingList =
    "Synonyms:Family:Genus Species:Type:Part Used:Location:Actions:Indications:Nutrients:"
    "Preparation & Dosages:Note:Specific Indictions:Specific indications:Combinations:Dose:"
    "Recommendation:Uses:Preparation:Source:Structure:Functions:Safety:Description:"
    "Typical Analysis:Class:Order:Contains:Homeopathy:Signs of Deficiency:Signs of Toxicity:"
    "RDA:Application:Phyllum:Excipients:Oral Doses:Large Doses:";
inline constexpr const char* kWarningList =
    "Warnings:Drug Interactions:Contraindications:Side Effects:Warning:";

inline constexpr int kLayoutColonLimit = 34;  // colon offset from the line start, screen
inline constexpr int kRtfColonLimit = 23;     // colon distance from the newline, rich text

enum class HeadingKind { kNone, kHeading, kWarning };

// Looks for the first colon of the line starting at line (the line ends at
// the first character below 0x20). Returns the colon's offset from line when
// it is followed by a blank and lies below limit, else -1.
int HeadingColon(const char* line, int limit);

// Classifies the candidate text[0 .. length) (through its colon) by a plain,
// case-sensitive substring test against the two lists, heading list first.
HeadingKind ClassifyHeading(const char* candidate, int length);

// The screen rule: the kind of the line that starts at line.
HeadingKind LineHeading(const char* line);
