/*
 * Turns a picked point and a station list into weighted, ordered candidates, and formats them for
 * the list and the result file. gatherCandidates copies the stations near the point, and
 * weighCandidates then replaces their squared-degree distances with kilometres, has computeWeights
 * share out the weights and sorts. resultFileText depends on that order, because the
 * nearest-station choice writes just the first candidate.
 */
#include "stapick/StationCandidates.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Format.h"

namespace stapick {

std::vector<CSelCliStation> gatherCandidates(const std::vector<CClimateStation*>& stations, float latitude,
                                             float longitude) {
    DmsPosition point;
    degreesToDms(point, latitude, longitude);
    std::vector<CSelCliStation> found;
    for (CClimateStation* s : stations) {
        const double dx = static_cast<double>(longitude - s->longitude);
        const double dy = static_cast<double>(latitude - s->latitude);
        const float q = static_cast<float>(dx * dx + dy * dy);
        // The test is on the square, so no root is needed: offsets of 0.6 and 0.7 degrees give
        // 0.85 and stay, 0.8 and 0.7 give 1.13 and go. Written as a negation, it also drops a
        // station whose distance is NaN.
        if (!(q < 1.0f)) continue;
        CSelCliStation c;
        c.latitude = s->latitude;
        c.longitude = s->longitude;
        // The position must be filled before the mileage below is worked out from it.
        degreesToDms(c.position, c.latitude, c.longitude);
        c.distance = q;
        c.text = s->text();
        c.number = std::to_string(s->number());
        c.station = s;
        c.mileage = greatCircleDistance(point, c.position, 'm');
        found.push_back(std::move(c));
    }
    // Each pass erases one station, the farthest, so the rest keep their list order. Among equally
    // far ones the first goes.
    while (found.size() > kMaxCandidates) {
        size_t far = 0;
        for (size_t i = 1; i < found.size(); ++i)
            if (found[i].distance > found[far].distance) far = i;
        found.erase(found.begin() + static_cast<std::ptrdiff_t>(far));
    }
    return found;
}

float stationDistance(float pointLatitude, float pointLongitude, float latitude, float longitude) {
    const float pi = static_cast<float>(std::acos(-1.0));
    const float r = pi * latitude / 180.0f;
    const float dLat = pointLatitude - latitude;
    const float dLon = pointLongitude - longitude;
    const float dLat2 = dLat * dLat, dLon2 = dLon * dLon;
    // The cosine of the station's latitude shortens the longitude difference. At latitude 60 it is
    // 0.5, so one degree of longitude counts as 55.85 km against 111.7 km for one of latitude.
    const double c = std::cos(static_cast<double>(r));
    return static_cast<float>(111.7 * std::sqrt(static_cast<double>(dLat2) + c * static_cast<double>(dLon2) * c));
}

// Expects inverseSum to be the sum of 1 / distance over these same candidates, with no distance
// zero.
void computeWeights(std::vector<CSelCliStation>& candidates, float inverseSum) {
    // A sole station carries the whole location.
    if (candidates.size() == 1) {
        candidates.front().weight = 1.0f;
        return;
    }
    for (CSelCliStation& c : candidates) {
        const float share = (1.0f / c.distance) / inverseSum;
        // Shares add up to 1, so at most one can pass 0.5. That station is capped at 0.5 and the
        // others split the other half by inverse distance. For 1, 4 and 5 km the sum is 1.45 and
        // the first share 0.69; the divisor becomes 0.9 and the weights 0.5, 0.278 and 0.222.
        // Weights set earlier in the loop are overwritten.
        if (share > 0.5f) {
            const float divisor = 2.0f * (inverseSum - 1.0f / c.distance);
            for (CSelCliStation& all : candidates) all.weight = std::fmin((1.0f / all.distance) / divisor, 0.5f);
            return;
        }
        c.weight = share;
    }
}

void weighCandidates(std::vector<CSelCliStation>& candidates, float latitude, float longitude) {
    float sum = 0.0f;
    for (CSelCliStation& c : candidates) {
        c.distance = stationDistance(latitude, longitude, c.latitude, c.longitude);
        // A station within 0.01 km counts as 0.01 km away, whose inverse is this 100. That avoids
        // a division by zero and keeps the sum in step with the distances computeWeights reads.
        float inverse = 100.0f;
        if (c.distance > 0.01f)
            inverse = 1.0f / c.distance;
        else
            c.distance = 0.01f;
        sum += inverse;
    }
    computeWeights(candidates, sum);
    // Equal weights (two stations both capped at 0.5) go nearer first, so that
    // the nearest-station choice, which takes the first, takes the nearest.
    const auto heavier = [](const CSelCliStation& a, const CSelCliStation& b) {
        return a.weight > b.weight || (a.weight == b.weight && a.distance < b.distance);
    };
    // Adding 1 to place, rather than subtracting 1 from the unsigned size, keeps an empty list out
    // of the loop.
    for (size_t place = 0; place + 1 < candidates.size(); ++place) {
        size_t best = place;
        for (size_t i = place + 1; i < candidates.size(); ++i)
            if (heavier(candidates[i], candidates[best])) best = i;
        if (best != place) std::swap(candidates[place], candidates[best]);
    }
}

std::string listLine(const CSelCliStation& c) {
    return c.text + trov::strprintf(" ( %.3f, %.3f )", static_cast<double>(c.mileage), static_cast<double>(c.weight));
}

float shownValue(float value) {
    // Printing and reading back drops the digits the field does not show: 40.12345 becomes 40.1235
    // or 40.1234, as the stored float rounds.
    return std::strtof(trov::strprintf("%.6g", static_cast<double>(value)).c_str(), nullptr);
}

std::string resultFileText(float latitude, float longitude, const std::string& stateCode, int choice,
                           const std::vector<CSelCliStation>& candidates) {
    size_t n = candidates.size();
    // Cut before the first line is written, so that its count matches the station lines that
    // follow.
    if (choice == kNearestStation && n > 1) n = 1;
    std::string out = trov::strprintf("%.3f, %.3f, %2s, %zu\n", static_cast<double>(latitude),
                                      static_cast<double>(longitude), stateCode.c_str(), n);
    for (size_t i = 0; i < n; ++i) {
        const CSelCliStation& c = candidates[i];
        // The state code is the end of the station text, "IN" for "ASHCOMBE IN"; a shorter text is
        // used whole.
        const std::string code = c.text.size() >= 2 ? c.text.substr(c.text.size() - 2) : c.text;
        out += code + ", " + c.number +
               trov::strprintf(", %.3f, %.3f,", static_cast<double>(c.distance), static_cast<double>(c.weight)) +
               c.text + "\n";
    }
    return out;
}

}  // namespace stapick
