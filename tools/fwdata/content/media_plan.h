// The media files an installation gets, named by the program's own rules:
// every herb's plant picture and, where it has one, its part-used picture
// and background, and a sound for every entry with a Pronounce field.
#pragma once

#include <string>
#include <vector>

// Candidate file names of an entry name ("aloe.bmp"), as the program tries
// them.
std::vector<std::string> MediaCandidates(const std::string& entryName, const char* extension);
// The first candidate: the name a file of the entry is written under.
std::string FirstMediaName(const std::string& entryName, const char* extension);
// The part-used picture's name beside a plant picture name, lower-cased
// ("aloe.bmp" -> "aloe2.bmp", "echinace.bmp" -> "echinac2.bmp").
std::string PartUsedName(const std::string& plantPictureName);

// Whether name is a DOS 8.3 file name: a base of 1 to 8 characters and an
// extension of at most 3, of letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~.
int IsShortFileName(const std::string& name);
