#pragma once

// Which gifts have been won, as kept in the key-value store. A gift is an index into itemSelect.

bool isGiftWon(int gift);

/// Unlocks the gift's items and takes it off offer, for good.
void recordGiftWon(int gift);
