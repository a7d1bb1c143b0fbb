#pragma once
// The channel editor's list of slope files, with an entry for the profile the
// channel has that reads "Current, Click to Change".

#include "desktop/common/CMultiSubCombo.h"

class ChannelSlopeCombo : public CMultiSubCombo {
    Q_OBJECT
public:
    explicit ChannelSlopeCombo(QWidget* parent = nullptr);
    // True for the row of the channel's own profile.
    bool isCurrentProfileRow(int row) const;

protected:
    std::optional<QString> shownText(int row) const override;
};
