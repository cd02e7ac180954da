#include "Tutorial/TutorialSentence.h"

int TutorialSentence::count = 0;
