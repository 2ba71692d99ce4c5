#pragma once

#include "orven/grid/style_collection.h"

namespace orven {

/// What both grid style files hold and hand out: their styles, and an edge order that is kept for the host.
class GridStyleHolder {
public:
    using Attributes = ORVENGeographicGridDisplayAttributes;

    /// "grd", for both.
    static const ORVENUString& getFileExtension();
    static const ORVENUString& getFileDialogFilterString();

    const ORVENGeogGridStyleCol& getStyles() const { return styles_; }
    long addStyle(const Attributes& style) { return styles_.addStyle(style); }
    long addStyles(const ORVENSList<Attributes*>& styles) { return styles_.addStyles(styles); }
    /// Appends the name of every style; the caller owns the new strings. Returns the list's count.
    long getStyleNames(ORVENSList<ORVENUString*>& names) const;
    ORVENType<ORVENGeogGridStyleCol> copyGridStyleCol() const { return styles_.newCopy(); }
    void setGridStyleCol(const ORVENGeogGridStyleCol& styles) { styles_ = styles; }

protected:
    /// Gathers the styles that a reader reads, and adds them all when the reading ends, however it ends: at once, as
    /// a long file needs, and with all that was read before a failure, as one by one would.
    class Reading {
    public:
        explicit Reading(ORVENGeogGridStyleCol& styles) : styles_(styles) {}
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        ~Reading() { styles_.addStyles(std::move(read_)); }

        void add(const Attributes& style) { read_.add(std::make_unique<Attributes>(style)); }

    private:
        ORVENGeogGridStyleCol& styles_;
        OwningList<Attributes> read_;
    };

    GridEdgeSync edgeOrder_;
    ORVENGeogGridStyleCol styles_;
};

}  // namespace orven
