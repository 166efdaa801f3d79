/*
 * Carries the settings of a round as one value: the constructor stores its twelve arguments
 * unchanged and each getter returns the stored one. There are no setters and no default
 * constructor, so every setting is given at once. Ranges are not checked here, so a minimum length
 * above its maximum is kept as passed.
 */
#pragma once

#include "Game/Domain/GameMode.h"

namespace Korvane::Tallorin::Game::Domain {

// The settings of one round, made by the screen that starts it. Durations are seconds of game time.
class GameConfiguration {
public:
    // Arguments are matched by position alone, and int and float convert to each other implicitly,
    // so swapped neighbours such as timeLimit and doubleScoreTimeLimit still compile. A new
    // setting needs its parameter, initialiser, getter and field added together.
    GameConfiguration(int objectiveScore, Domain::GameMode gameMode, float timeLimit, float doubleScoreTimeLimit,
                      int suggestWordMinimumLength, int suggestWordMaximumLength, float suggestWordTimeLimit,
                      float freezeTimeLimit, int grantWordMinimumLength, int grantWordMaximumLength,
                      float grantWordTimeLimit, int videoRewardExtraTime)
        : objectiveScore_(objectiveScore),
          gameMode_(gameMode),
          timeLimit_(timeLimit),
          doubleScoreTimeLimit_(doubleScoreTimeLimit),
          suggestWordMinimumLength_(suggestWordMinimumLength),
          suggestWordMaximumLength_(suggestWordMaximumLength),
          suggestWordTimeLimit_(suggestWordTimeLimit),
          freezeTimeLimit_(freezeTimeLimit),
          grantWordMinimumLength_(grantWordMinimumLength),
          grantWordMaximumLength_(grantWordMaximumLength),
          grantWordTimeLimit_(grantWordTimeLimit),
          videoRewardExtraTime_(videoRewardExtraTime) {}

    int ObjectiveScore() const { return objectiveScore_; }
    // The Domain:: prefix is needed because inside the class this method's name hides the enum's.
    Domain::GameMode GameMode() const { return gameMode_; }
    float TimeLimit() const { return timeLimit_; }
    float DoubleScoreTimeLimit() const { return doubleScoreTimeLimit_; }
    int SuggestWordMinimumLength() const { return suggestWordMinimumLength_; }
    int SuggestWordMaximumLength() const { return suggestWordMaximumLength_; }
    float SuggestWordTimeLimit() const { return suggestWordTimeLimit_; }
    float FreezeTimeLimit() const { return freezeTimeLimit_; }
    int GrantWordMinimumLength() const { return grantWordMinimumLength_; }
    int GrantWordMaximumLength() const { return grantWordMaximumLength_; }
    float GrantWordTimeLimit() const { return grantWordTimeLimit_; }
    // Unlike the float time limits this is an int, so a fraction passed to the constructor is cut
    // off.
    int VideoRewardExtraTime() const { return videoRewardExtraTime_; }

private:
    int objectiveScore_;
    Domain::GameMode gameMode_;
    float timeLimit_;
    float doubleScoreTimeLimit_;
    int suggestWordMinimumLength_;
    int suggestWordMaximumLength_;
    float suggestWordTimeLimit_;
    float freezeTimeLimit_;
    int grantWordMinimumLength_;
    int grantWordMaximumLength_;
    float grantWordTimeLimit_;
    int videoRewardExtraTime_;
};

}  // namespace Korvane::Tallorin::Game::Domain
