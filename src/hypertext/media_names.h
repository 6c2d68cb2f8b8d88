// Media file names. Pictures, background textures and sounds are named after
// their entries, in names of at most eight characters before the extension,
// so a long entry name maps to up to three candidate names tried in order.
#pragma once

#include <cstddef>

// Eight characters, a four-character extension and the terminating zero.
inline constexpr std::size_t kMediaNameSize = 13;
inline constexpr std::size_t kMediaPathSize = 260;

struct MediaNames {
  int count = 0;
  char names[3][kMediaNameSize] = {};
};

// The pure naming step: the candidate file names for an entry name, in the
// order they are tried, each with extension (".bmp", ".wav"; at most four
// characters) appended; empty candidates are left out. Returns the count.
int MakeMediaNames(const char* entryName, const char* extension, MediaNames* out);

// The check letter of rule C for an entry name (taken in its normalised
// form: lower case, underscores for blanks).
char MediaCheckLetter(const char* entryName);

// The first candidate picture in folder that exists, as folder + name; none
// when none exists, the folder is empty or no name is given. Used with the
// pictures folder and the background folder. The text stays valid until the
// next PicturePath.
const char* PicturePath(const char* entryName, const char* folder);
// The same for sounds, in the sound folder; valid until the next SoundPath.
const char* SoundPath(const char* entryName);
// The part-used picture beside a plant picture (it may not exist); none when
// the path has no '.'. Valid until the next PartUsedPath.
const char* PartUsedPath(const char* plantPicturePath);
// PartUsedPath's rule into a caller's buffer; 1 when there is a result.
int MakePartUsedPath(const char* plantPicturePath, char* out, std::size_t size);
