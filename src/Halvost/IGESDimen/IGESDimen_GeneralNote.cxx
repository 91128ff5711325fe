/*
 * Keeps the strings of a note as parallel lists, where one index picks the same string in each.
 * Init is the gate: it accepts the lists only if they agree in length and numbering, and the
 * accessors rely on that when they take their range from the character counts. The form number
 * lives in the base entity and is set apart from the lists, so Init and SetFormNumber can be
 * called in either order.
 */
#include <IGESDimen_GeneralNote.hxx>

#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_GeneralNote, IGESData_IGESEntity)

IGESDimen_GeneralNote::IGESDimen_GeneralNote() {}

void IGESDimen_GeneralNote::Init(const Handle(TColStd_HArray1OfInteger)&        theNbChars,
                                 const Handle(TColStd_HArray1OfReal)&           theBoxWidths,
                                 const Handle(TColStd_HArray1OfReal)&           theBoxHeights,
                                 const Handle(TColStd_HArray1OfInteger)&        theFontCodes,
                                 const Handle(IGESGraph_HArray1OfTextFontDef)&  theFontEntities,
                                 const Handle(TColStd_HArray1OfReal)&           theSlantAngles,
                                 const Handle(TColStd_HArray1OfReal)&           theRotationAngles,
                                 const Handle(TColStd_HArray1OfInteger)&        theMirrorFlags,
                                 const Handle(TColStd_HArray1OfInteger)&        theRotateFlags,
                                 const Handle(TColgp_HArray1OfXYZ)&             theStartPoints,
                                 const Handle(Interface_HArray1OfHAsciiString)& theTexts)
{
  typedef IGESDimen_ToolHelpers aH;
  // The list of character counts sets the length for the rest. A null one gives 0, which is how a
  // note without strings passes the test below.
  const Standard_Integer        aNb = IGESData_ToolHelpers::Length(theNbChars);
  // The first test compares theNbChars with its own length, so what it really checks is the
  // numbering from 1. All the tests run before any assignment, so a refusal cannot leave old and
  // new lists mixed.
  if (!aH::IsListOf(theNbChars, aNb) || !aH::IsListOf(theBoxWidths, aNb) || !aH::IsListOf(theBoxHeights, aNb)
      || !aH::IsListOf(theFontCodes, aNb) || !aH::IsListOf(theFontEntities, aNb)
      || !aH::IsListOf(theSlantAngles, aNb) || !aH::IsListOf(theRotationAngles, aNb)
      || !aH::IsListOf(theMirrorFlags, aNb) || !aH::IsListOf(theRotateFlags, aNb)
      || !aH::IsListOf(theStartPoints, aNb) || !aH::IsListOf(theTexts, aNb))
    throw Standard_DimensionMismatch("IGESDimen_GeneralNote : Init");
  myNbChars        = theNbChars;
  myBoxWidths      = theBoxWidths;
  myBoxHeights     = theBoxHeights;
  myFontCodes      = theFontCodes;
  myFontEntities   = theFontEntities;
  mySlantAngles    = theSlantAngles;
  myRotationAngles = theRotationAngles;
  myMirrorFlags    = theMirrorFlags;
  myRotateFlags    = theRotateFlags;
  myStartPoints    = theStartPoints;
  myTexts          = theTexts;
  // Passes the current form back in, because InitTypeAndForm sets both values; a form chosen
  // earlier through SetFormNumber survives.
  InitTypeAndForm(212, FormNumber());
}

void IGESDimen_GeneralNote::SetFormNumber(const Standard_Integer theForm)
{
  // A form is refused only when it lies outside both ranges and is not 105. For example, 9 fails
  // all three parts and raises, while 101 is outside 0 to 8 but stops at the second part and is
  // accepted.
  if ((theForm < 0 || theForm > 8) && (theForm < 100 || theForm > 102) && theForm != 105)
    throw Standard_OutOfRange("IGESDimen_GeneralNote : SetFormNumber");
  InitTypeAndForm(212, theForm);
}

// The length of the character counts stands for all the lists, since Init made them equal.
Standard_Integer IGESDimen_GeneralNote::NbStrings() const { return IGESData_ToolHelpers::Length(myNbChars); }

Standard_Integer IGESDimen_GeneralNote::NbCharacters(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myNbChars, theIndex);
}

Standard_Real IGESDimen_GeneralNote::BoxWidth(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myBoxWidths, theIndex);
}

Standard_Real IGESDimen_GeneralNote::BoxHeight(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myBoxHeights, theIndex);
}

Standard_Boolean IGESDimen_GeneralNote::IsFontEntity(const Standard_Integer theIndex) const
{
  // An index out of range raises from FontEntity instead of giving false. False means that the
  // entry in the font list is null.
  return !FontEntity(theIndex).IsNull();
}

Standard_Integer IGESDimen_GeneralNote::FontCode(const Standard_Integer theIndex) const
{
  // Returns the stored code even when the string also has a font entity; callers ask IsFontEntity
  // to tell the two cases apart.
  return IGESDimen_ToolHelpers::Item(myFontCodes, theIndex);
}

Handle(IGESGraph_TextFontDef) IGESDimen_GeneralNote::FontEntity(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myFontEntities, theIndex);
}

Standard_Real IGESDimen_GeneralNote::SlantAngle(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(mySlantAngles, theIndex);
}

Standard_Real IGESDimen_GeneralNote::RotationAngle(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myRotationAngles, theIndex);
}

Standard_Integer IGESDimen_GeneralNote::MirrorFlag(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myMirrorFlags, theIndex);
}

Standard_Integer IGESDimen_GeneralNote::RotateFlag(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myRotateFlags, theIndex);
}

gp_Pnt IGESDimen_GeneralNote::StartPoint(const Standard_Integer theIndex) const
{
  // The point in the entity's own coordinates, without its location.
  return gp_Pnt(IGESDimen_ToolHelpers::Item(myStartPoints, theIndex));
}

gp_Pnt IGESDimen_GeneralNote::TransformedStartPoint(const Standard_Integer theIndex) const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, IGESDimen_ToolHelpers::Item(myStartPoints, theIndex)));
}

Standard_Real IGESDimen_GeneralNote::ZDepthStartPoint(const Standard_Integer theIndex) const
{
  // Z of the stored point, so the entity's location is not applied; for the moved depth take Z of
  // TransformedStartPoint.
  return IGESDimen_ToolHelpers::Item(myStartPoints, theIndex).Z();
}

Handle(TCollection_HAsciiString) IGESDimen_GeneralNote::Text(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myTexts, theIndex);
}
