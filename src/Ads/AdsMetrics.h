#pragma once

namespace Korvane::Tallorin::Services {

// The analytics events of the ad spaces.
class AdsMetrics {
public:
    virtual ~AdsMetrics() = default;
    // A rewarded video watched for a match round's continue.
    virtual void ClassicVideoReward() = 0;
};

}  // namespace Korvane::Tallorin::Services
