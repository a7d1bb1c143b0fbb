#pragma once
// The channel editor's list of slope files, where the slopes folder's
// "temporary.slp" (the profile the channel has) reads "Current, Click to Change".

#include "desktop/common/CMultiSubCombo.h"

class ChannelSlopeCombo : public CMultiSubCombo {
    Q_OBJECT
public:
    explicit ChannelSlopeCombo(QWidget* parent = nullptr);
    // True for the row of "temporary.slp".
    bool isCurrentProfileRow(int row) const;

protected:
    std::optional<QString> shownText(int row) const override;
};
