#pragma once
// The room views' way to the story's rules, which Manager/Story.h declares.
#include "Manager/Story.h"
