#pragma once

#include <utility>

#include "orven/model/corners.h"
#include "orven/model/styles/style.h"

namespace orven {

/// What a styler knows of its chart's size: XY in data-set units, latitude and longitude in degrees.
struct ChartExtent {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    double minLat = 0.0, minLon = 0.0, maxLat = 0.0, maxLon = 0.0;
};

/// Appends `message` and a line feed to `log`; nothing when there is no log.
void appendLine(ORVENUString* log, const ORVENUString& message);

}  // namespace orven

/// The editing controller through which a host builds a border style for one chart. It owns a style of its chart's
/// kind, and offers one call per editing action. Each call checks the change against the style and the chart, applies
/// or refuses it, and returns true or false (or a status).
///
/// A call appends a message per problem to the log that the caller hands it, and uses that log only until it returns;
/// it never empties it. Most calls then show the whole log in the "Styler Warning" box of `ORVENEnvironment`, when the
/// log is not empty and error messages are enabled. A call refuses only where it says so: every other message is
/// advice, and the change is applied.
///
/// The editing calls are const, and change the style all the same. The data set is borrowed, and must outlive the
/// styler.
class ORVENGeogBorderStyler : public ORVENObject {
public:
    ~ORVENGeogBorderStyler() override = default;

    /// The caller owns the copy.
    virtual ORVENGeogBorderStyler* newCopy() const = 0;

    /// Takes new corners and their XY extent. A failure keeps the old corners and gives its status.
    virtual long resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const;
    /// Takes over a style of the styler's kind; one of another kind gives -1 and changes nothing. Shows no box.
    virtual long resetStyle(const ORVENGeogBorderStyle& given, ORVENUString& log) const = 0;
    virtual const ORVENBorderCorners& getBorderCorners() const { return corners_; }

    /// An empty name gives 110781 and changes nothing. The scope takes the name too.
    virtual long setName(const ORVENUString& name, ORVENUString& log) const;
    /// The scope takes the style's name. Returns 0.
    virtual long setStyleScope(const ORVENGeogBorderStyleScope& scope, ORVENUString& log) const;
    /// The style that the styler owns.
    virtual const ORVENGeogBorderStyle& getStyle() const { return *style; }
    /// The caller owns the copy.
    ORVENGeogBorderStyle* getStyleCopy() const { return getStyle().newCopy(); }
    virtual ORVENGeogBorderStyle::STYLE_TYPE getStyleType() const = 0;
    virtual bool isType(const ORVENGeogBorderStyle::STYLE_TYPE& type) const { return getStyleType() == type; }

    /// The XY extent of the corners, in data-set units. Returns 0.
    virtual long getNeatlineMinMaxXY(double& minX, double& minY, double& maxX, double& maxY) const;
    /// The latitude and longitude extent, in degrees; all 0 until a derived `resetBorderCorners` has run. Returns 0.
    virtual long getNeatlineLatLon(double& minLon, double& minLat, double& maxLon, double& maxLat) const;

    /// Switches the current definition on.
    virtual bool enableSpecialLatitude(ORVENUString& log) const;
    /// Takes the definition, switched on or off as it is.
    virtual bool enableSpecialLatitude(const ORVENGeogBorderSpecialLatDef& def, ORVENUString& log) const;
    virtual bool disableSpecialLatitude(ORVENUString& log) const;
    virtual bool enableGrat(ORVENUString& log) const;
    /// Refuses an interval below 1.
    virtual bool enableGrat(bool isOn, const ORVENGeogBorderGratDef& def, ORVENUString& log) const;
    virtual bool disableGrat(ORVENUString& log) const;
    virtual bool enableNeatlineFrames(ORVENUString& log) const;
    virtual bool enableNeatlineFrames(bool isOn, const ORVENGeogBorderNeatlineDef& def, ORVENUString& log) const;
    /// Always refuses: a border always has its neatline.
    virtual bool disableNeatlineFrames(ORVENUString& log) const;
    virtual bool enableNeatlineLabels(ORVENUString& log) const = 0;
    virtual bool disableNeatlineLabels(ORVENUString& log) const = 0;

    /// Whether the calls show the warning box. A new styler, and a copy, show none.
    void enableErrorMessages(bool isOn) { errorMessagesEnabled_ = isOn; }
    bool isErrorMessageEnabled() { return errorMessagesEnabled_; }

protected:
    /// Lends the caller's log to the styler until the call that received it returns.
    class LogLease {
    public:
        LogLease(const ORVENGeogBorderStyler& styler, ORVENUString& log)
            : styler_(styler), previous_(std::exchange(styler.log_, &log)) {}
        LogLease(const LogLease&) = delete;
        LogLease& operator=(const LogLease&) = delete;
        ~LogLease() { styler_.log_ = previous_; }

    private:
        const ORVENGeogBorderStyler& styler_;
        ORVENUString* previous_;
    };

    /// Takes the corners and their XY extent, and records the status of that step. The style type is the derived
    /// class's to use; its constructor puts a new style of its kind into `style`.
    ORVENGeogBorderStyler(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners,
                          const ORVENGeogBorderStyle::STYLE_TYPE& type);
    /// The copy edits a new copy of the style, and shows no box until it is told to.
    ORVENGeogBorderStyler(const ORVENGeogBorderStyler& other);
    /// The target edits a new copy of the other's style, and keeps its own choice about the box.
    ORVENGeogBorderStyler& operator=(const ORVENGeogBorderStyler& other);

    /// Append the message and a line feed to the log of the call under way.
    void logMessage(const ORVENUString& message) const { orven::appendLine(log_, message); }
    void logMessage(const char* message) const { orven::appendLine(log_, message); }
    /// Shows the whole log, when it is not empty and error messages are enabled. The log stays as it is.
    void DisplaylogMessage() const;

    /// Appends without a line feed, as the messages of a failed corner computation are.
    void logText(const char* text) const;
    /// The log of the call under way; none between calls.
    ORVENUString* log() const { return log_; }
    const ORVENSpatialDataSet& dataSet() const { return *dataSet_; }
    const ORVENCoordSystem& system() const { return dataSet_->getCoordSystem(); }
    orven::ChartExtent& extent() const { return extent_; }
    ORVENBorderCorners& corners() const { return corners_; }

    /// The end of most editing calls: the definition is stored, switched on or off, and the box shows.
    template <class Def, class Store>
    bool apply(Def def, bool isOn, Store store) const {
        def.enable(isOn);
        store(def);
        DisplaylogMessage();
        return true;
    }
    /// A form without a definition: `call` runs the form with one, and then the box shows again.
    template <class Call>
    bool showingAgain(ORVENUString& log, Call call) const {
        const LogLease lease(*this, log);
        const bool result = call();
        DisplaylogMessage();
        return result;
    }

    // The picture frame of the strip and arctic stylers, which publish these: its only check is its distance.

    bool enablePicFrame(bool isOn, const ORVENGeogBorderPicFrameDef& def, ORVENUString& log) const;
    bool enablePicFrame(ORVENUString& log) const;
    bool disablePicFrame(ORVENUString& log) const;
    /// Logs the advice that every styler gives on a picture frame at 0 or less from the neatline. The strip and arctic
    /// stylers advise where the distance is not above 0, so also where it is no number.
    void checkPicFrameDistance(const ORVENGeogBorderPicFrameDef& def, bool isNoNumberAdvised = true) const;
    /// The latitude and longitude extent of the strip and arctic stylers, then the base's step, then the corners in XY.
    long resetCornersOnLatLon(const ORVENBorderCorners& corners) const;

    /// Refuses a style of another kind, and otherwise assigns it to `own`.
    template <class Style>
    static long assignStyle(const ORVENGeogBorderStyle& given, Style& own) {
        const auto* same = dynamic_cast<const Style*>(&given);
        if (!same) return orven::status::kFailed;
        own = *same;
        return orven::status::kOk;
    }

    /// The style being edited, which the styler owns. The editing calls are const, and change it all the same.
    mutable ORVENType<ORVENGeogBorderStyle> style;

private:
    const ORVENSpatialDataSet* dataSet_;
    mutable ORVENBorderCorners corners_;
    mutable orven::ChartExtent extent_;
    mutable ORVENUString* log_ = nullptr;
    bool errorMessagesEnabled_ = false;
};
