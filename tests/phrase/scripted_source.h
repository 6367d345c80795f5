// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "phrase/random_source.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantre::testing {

/// A random source that fills its n-th request with the n-th byte value of its script (the last
/// one again once the script runs out), or fails on it where the script says so. It records the
/// size of every request.
class ScriptedSource final : public RandomSource {
public:
    /// One request's content: a byte value to fill it with, or nothing for a failure.
    using Step = std::optional<std::byte>;

    explicit ScriptedSource(std::vector<Step> script)
        : m_script(std::move(script))
    {
    }

    void fill(std::span<std::byte> bytes) override
    {
        m_requests.push_back(bytes.size());
        const Step& step = m_script[std::min(m_requests.size(), m_script.size()) - 1];
        if (!step) {
            throw RandomSourceError(kFailure);
        }
        std::ranges::fill(bytes, *step);
    }

    [[nodiscard]] const std::vector<std::size_t>& requests() const { return m_requests; }

    static constexpr const char* kFailure = "scripted failure of the random source";

private:
    std::vector<Step> m_script;
    std::vector<std::size_t> m_requests;
};

} // namespace vantre::testing
