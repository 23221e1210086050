#pragma once

// Each of these loads every file of its kind the way the game would, and returns how many there were.
namespace Check {

int CheckPictures();
int CheckModels();
int CheckSounds();
// Animator controllers and keyframed clips.
int CheckAnimations();
// These two also ask every component to validate itself.
int CheckTemplates();
int CheckScenes();

} // namespace Check
