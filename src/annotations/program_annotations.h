// The program's one annotation store. The start-up makes it before the main
// window, the pages and the annotation editor reach it here, and the
// shut-down deletes it after the pages (which save a changed note as they
// go).
#pragma once

class AnnotationStore;

// Makes the store of the program's data folder, replacing one made before.
AnnotationStore& CreateProgramAnnotations();
// The store; none before CreateProgramAnnotations and after
// DeleteProgramAnnotations.
AnnotationStore* ProgramAnnotations();
void DeleteProgramAnnotations();
