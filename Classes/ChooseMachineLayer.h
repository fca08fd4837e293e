#pragma once

#include "Classes/GameBaseScene.h"

/// A game step with nothing on it: it only offers to start over. The machines are chosen in SelectMacLayer.
class ChooseMachineLayer : public GameBaseScene {};
