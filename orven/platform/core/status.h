#pragma once

/// Every status that the library gives. The numbers are part of the interface: hosts test for them.
namespace orven::status {

// General

inline constexpr long kOk = 0;
/// An absent element, an object of the wrong kind, or an operation that the border does not offer.
inline constexpr long kFailed = -1;
/// An element is missing or malformed, a line has too few points, or there is no direction to follow.
inline constexpr long kMissing = 1;
/// An object could not be allocated.
inline constexpr long kNoMemory = 100001;
/// A walk would visit more than `kMaxPositions` positions.
inline constexpr long kTooManyPositions = 150001;
/// The feature has no data set, or no longer has one.
inline constexpr long kNoDataSet = 110809;
/// A drawing tool has no display attributes that it can use.
inline constexpr long kNoDisplayAttributes = 400027;
/// The feature cannot be moved or transformed.
inline constexpr long kNotSupported = 700028;

// Platform layer

/// A text holds no number, or a value is not finite or out of range.
inline constexpr long kBadNumber = 200001;
/// A text is not a latitude or longitude, or a value is not a latitude.
inline constexpr long kBadLatLon = 200002;
/// A coordinate-system, map-definition or scaler string is malformed or names something unknown.
inline constexpr long kBadCoordSystem = 200003;
/// The point lies outside the projection's domain.
inline constexpr long kNotProjectable = 200004;
/// The coordinate system cannot tell latitude and longitude.
inline constexpr long kNotGeographic = 200005;
/// One of the two lines of a chart alignment has no length.
inline constexpr long kBadAlignment = 200006;
/// A line, ring or cover has too few points, no area, or a coordinate that is not finite.
inline constexpr long kBadGeometry = 200007;
/// A file is not well-formed XML.
inline constexpr long kBadXml = 200008;
/// A text holds a character that XML cannot store.
inline constexpr long kBadXmlText = 200009;
/// No font is installed.
inline constexpr long kNoFont = 200010;
/// The canvas cannot write that format, or a page of that size.
inline constexpr long kCannotDraw = 200011;

// Opening and saving files

/// A file could not be opened, read or saved: this plus the `FileCause`, 110830 to 110844.
inline constexpr long kFileErrorBase = 110830;
/// A file failed for a cause outside the known ones.
inline constexpr long kOtherFileError = 110845;

// Geometry and corners

/// A densified piece of a neatline does not start where the one before it ended.
inline constexpr long kCurveNotJoined = 110011;
/// The corners are incomplete, or the neatline has too few points.
inline constexpr long kBadCorners = 110753;
/// A parallel has no extent in longitude.
inline constexpr long kZeroLongitudeStep = 110758;
/// A meridian has no extent in latitude.
inline constexpr long kZeroLatitudeStep = 110759;
/// A piece would start beyond the end of its line.
inline constexpr long kStartBeyondLine = 110895;
/// A piece would end beyond the end of its line.
inline constexpr long kEndBeyondLine = 110896;
/// The neatline's coordinates are not geographic.
inline constexpr long kNeatlineNotGeographic = 110976;
/// A coordinate-system string has fewer than two commas.
inline constexpr long kTooFewCommas = 140751;

// Borders

/// The interval of the graticule's parallels is below 1.
inline constexpr long kBadGraticuleInterval = 110756;
/// The chart holds no position for the pecks of a pecked line.
inline constexpr long kNoPeckPositions = 110760;
/// A dicing bar is shorter than the coordinate system's resolution.
inline constexpr long kDicingBarTooShort = 110772;
/// The sampling step of curved dicing is below -5.
inline constexpr long kBadDicingStep = 110773;
/// A curved dicing bar has fewer than two sample points.
inline constexpr long kTooFewDicingPoints = 110774;
/// A corner label's vertex is not one of the neatline's.
inline constexpr long kBadVertex = 110979;
/// Corner labels need the data set's cover.
inline constexpr long kNoCover = 110980;
/// A frame was asked for before an edge had any neatline line.
inline constexpr long kNoNeatlineLine = 140752;
/// An edge has fewer neatline lines than segments.
inline constexpr long kTooFewNeatlineLines = 140753;

// Definition files and catalogues

/// A font, pen or colour value of a legacy text file is incomplete.
inline constexpr long kIncompleteValue = 110767;
/// No definition of the catalogue has that key.
inline constexpr long kKeyNotFound = 110788;
/// An XML element could not be added.
inline constexpr long kElementNotWritten = 110822;
/// The root element is not that of this kind of file.
inline constexpr long kWrongRoot = 110972;
/// The version is missing or not supported, or a required element is missing.
inline constexpr long kBadVersion = 110973;

// Border style files

/// The name of a legacy style file is empty.
inline constexpr long kEmptyFileName = 110761;
/// A legacy style file can't be opened or created, or its first line is not one of its signatures.
inline constexpr long kNotAStyleFile = 110763;
/// A value can't be written so that it reads back the same: its line would be over 255 characters, or it holds a line
/// end, an "=" or a separator of its list.
inline constexpr long kLineTooLong = 110764;
/// A whole number, a real number or a length in millimetres of a legacy text file can't be read.
inline constexpr long kBadValue = 110766;
/// A style of the XML definition file has no key or kind, or an element that cannot be read.
inline constexpr long kBadStyleContent = 110779;

// Stylers

/// A style cannot be given an empty name.
inline constexpr long kEmptyStyleName = 110781;

// Grids

/// The grid has no line of constant Y to label.
inline constexpr long kNoGridYLines = 140754;
/// The bottom or top edge is labelled and the grid has no line of constant X.
inline constexpr long kNoGridXLines = 140755;
/// The first label of the grid can't be written: its edge has no digit runs.
inline constexpr long kGridLabelNotWritten = 140756;
/// The first label of the grid came out without a text.
inline constexpr long kNoGridLabelText = 140757;

// Grid style files. Each of the "no" statuses says which element is missing, or out of its place.

/// The file is not XML that can be parsed.
inline constexpr long kGridFileNotParsed = 110850;
/// The XML declaration does not give version 1.0.
inline constexpr long kWrongXmlVersion = 110851;
inline constexpr long kNoGridRoot = 110852;
/// The root element is that of no grid style file.
inline constexpr long kWrongGridRoot = 110853;
inline constexpr long kNoGridVersion = 110854;
/// The version is no number, or not one that the reader knows.
inline constexpr long kBadGridVersion = 110855;
inline constexpr long kNoGridStyleName = 110856;
inline constexpr long kNoGridLinesAttributes = 110857;
inline constexpr long kNoGridCoordSys = 110859;
inline constexpr long kNoGridSpacing = 110860;
inline constexpr long kNoXInterval = 110861;
inline constexpr long kNoYInterval = 110863;
inline constexpr long kNoLineAttributes = 110864;
inline constexpr long kNoLineColour = 110865;
inline constexpr long kNoLineWeight = 110866;
inline constexpr long kNoTicksCrosses = 110867;
inline constexpr long kNoEnableCrossTicks = 110868;
inline constexpr long kNoEnableCrosses = 110869;
/// "CrossLen" or "EnableTicks", or in the current layout "TickLen".
inline constexpr long kNoCrossLenOrEnableTicks = 110871;
inline constexpr long kNoTickLen = 110872;
inline constexpr long kNoTickOffset = 110873;
inline constexpr long kNoIsTickInside = 110874;
inline constexpr long kNoAnnotationAttributes = 110875;
inline constexpr long kNoIsInteractive = 110876;
inline constexpr long kNoUnitString = 110877;
/// "Digits", or one of the digit counts in it.
inline constexpr long kNoDigits = 110878;
/// "Position", or an edge's "Enabled" or "Format".
inline constexpr long kNoLabelPosition = 110879;
inline constexpr long kNoLabelFontAttUseDigits = 110880;
/// "LabelFontAtt" or "DigitsAttributes".
inline constexpr long kNoDigitRuns = 110881;
inline constexpr long kNoAnnotateLabels = 110882;
/// "Bottom", or the "LabelNeatline" of a label position.
inline constexpr long kNoBottomAnnotation = 110883;
inline constexpr long kNoRightAnnotation = 110884;
inline constexpr long kNoTopAnnotation = 110885;
inline constexpr long kNoLeftAnnotation = 110886;
inline constexpr long kNoAlignment = 110887;
inline constexpr long kNoLabelNeatline = 110888;
/// "LabelGridline" or "LabelOrientation".
inline constexpr long kNoLabelGridline = 110889;
/// "OffsetFromNeatline" or "OffsetFromGridline".
inline constexpr long kNoLabelOffset = 110890;
inline constexpr long kNoGridScope = 110964;
inline constexpr long kNoUnitName = 110966;
inline constexpr long kNoBorderEdges = 110968;
/// An edge element is missing, or out of its order.
inline constexpr long kNoGridEdge = 110969;
/// The legacy writer has no style to write, or no document to write into.
inline constexpr long kNoGridDocument = 110817;
/// The legacy writer could not give its document the document type.
inline constexpr long kDocumentTypeNotWritten = 110819;
/// The legacy writer could not save the file, which is left whole.
inline constexpr long kGridNotSaved = 110823;

// Scale bars

/// A scaling latitude lies outside -90 to 90 degrees, or at a pole of a Mercator chart.
inline constexpr long kBadScalingLatitude = 110812;
/// The bottom caption's justification is not centre, right or left.
inline constexpr long kBadBottomCaptionJustification = 110782;
/// The top caption's justification is not centre, right or left.
inline constexpr long kBadTopCaptionJustification = 110783;
/// A bar's labels go neither on top nor at the bottom.
inline constexpr long kBadLabelSide = 110784;
/// A scale-bar definition file cannot be opened or parsed.
inline constexpr long kDefinitionFileNotRead = 110786;
/// A file does not begin with the legacy scale-bar signature.
inline constexpr long kNotAScaleBarFile = 110787;
/// A legacy definition's "DISPLAYUNITS" is neither "TRUE" nor "FALSE".
inline constexpr long kBadDisplayUnits = 110790;
/// A legacy definition's "LEFTOFORIGIN" is neither "TRUE" nor "FALSE".
inline constexpr long kBadLeftOfOrigin = 110793;
/// A legacy definition's "APPENDUNITS" is neither "TRUE" nor "FALSE".
inline constexpr long kBadAppendUnits = 110794;
/// A legacy definition's "PATTERN" is not "NONE", "SIMPLE" or "CHECKERED".
inline constexpr long kBadPattern = 110796;
/// A legacy caption's "JUSTIFICATION" is not "CENTRE", "RIGHT" or "LEFT".
inline constexpr long kBadJustification = 110797;
/// A legacy definition's "SCALEINCAPTION" is not "TOP", "BOTTOM" or "NONE".
inline constexpr long kBadScaleInCaption = 110800;
/// A text is too long for the legacy file, holds a line end, or a font name can't be written there.
inline constexpr long kValueDoesNotFit = 110801;
/// A legacy definition is cut off, holds an over-long value or an unknown key of a sub-section, or the stream failed.
inline constexpr long kDefinitionCutOff = 110802;
/// A bar or a definition is neither regular nor sliding.
inline constexpr long kNotRegularOrSliding = 110803;
/// A legacy unit code names no unit.
inline constexpr long kUnknownUnitCode = 111000;

// Subsidiary graduations

/// The densified baseline has fewer than two points.
inline constexpr long kBadBaseline = 110813;
/// A baseline is given fewer than two points, or a point without exactly two coordinates.
inline constexpr long kBadBaselinePoints = 110978;

// The start-up file

/// A coordinate-system text is "NotSet", or a list has no comma behind its first field.
inline constexpr long kNoFirstField = 2;
/// A neatline text ends within its first point.
inline constexpr long kNoSecondPoint = 3;
/// A number of the chart alignment could not be formatted.
inline constexpr long kAlignmentNotFormatted = 110950;
/// A neatline has fewer than two points.
inline constexpr long kNeatlineTooShort = 110951;
/// A point of the neatline has no latitude and longitude.
inline constexpr long kPointNotGeographic = 110952;
/// The document has no root element.
inline constexpr long kNoStartupRoot = 110953;
/// The root element is not that of a start-up file.
inline constexpr long kWrongStartupRoot = 110954;
/// The version is no number, or too high.
inline constexpr long kBadStartupVersion = 110956;
/// Each of these says which element is missing.
inline constexpr long kNoStartupVersion = 110955;
inline constexpr long kNoRegistryKey = 110957;
inline constexpr long kNoMapDefinitionFile = 110958;
inline constexpr long kNoMapDefinitionKey = 110959;
inline constexpr long kNoMapScale = 110960;
inline constexpr long kNoCoordinateSystem = 110961;
inline constexpr long kNoSplashScreen = 110963;
inline constexpr long kNoCurvedNeatline = 110013;

}  // namespace orven::status
