#include <IGESDimen_NewGeneralNote.hxx>

#include <IGESDimen_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <Standard_DimensionMismatch.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_NewGeneralNote, IGESData_IGESEntity)

IGESDimen_NewGeneralNote::IGESDimen_NewGeneralNote()
    : myTextWidth(0.0),
      myTextHeight(0.0),
      myJustifyCode(0),
      myAreaRotationAngle(0.0),
      myNormalInterlineSpace(0.0)
{
}

void IGESDimen_NewGeneralNote::Init(const Standard_Real theTextWidth,
                                    const Standard_Real theTextHeight,
                                    const Standard_Integer theJustifyCode,
                                    const gp_XYZ& theAreaLocation,
                                    const Standard_Real theAreaRotationAngle,
                                    const gp_XYZ& theBaseLinePosition,
                                    const Standard_Real theNormalInterlineSpace,
                                    const Handle(TColStd_HArray1OfInteger)& theCharacterDisplays,
                                    const Handle(TColStd_HArray1OfReal)& theCharacterWidths,
                                    const Handle(TColStd_HArray1OfReal)& theCharacterHeights,
                                    const Handle(TColStd_HArray1OfReal)& theInterCharacterSpaces,
                                    const Handle(TColStd_HArray1OfReal)& theInterlineSpaces,
                                    const Handle(TColStd_HArray1OfInteger)& theFontStyles,
                                    const Handle(TColStd_HArray1OfReal)& theCharacterAngles,
                                    const Handle(Interface_HArray1OfHAsciiString)& theControlCodeStrings,
                                    const Handle(TColStd_HArray1OfInteger)& theNbChars,
                                    const Handle(TColStd_HArray1OfReal)& theBoxWidths,
                                    const Handle(TColStd_HArray1OfReal)& theBoxHeights,
                                    const Handle(TColStd_HArray1OfInteger)& theCharSetCodes,
                                    const Handle(IGESData_HArray1OfIGESEntity)& theCharSetEntities,
                                    const Handle(TColStd_HArray1OfReal)& theSlantAngles,
                                    const Handle(TColStd_HArray1OfReal)& theRotationAngles,
                                    const Handle(TColStd_HArray1OfInteger)& theMirrorFlags,
                                    const Handle(TColStd_HArray1OfInteger)& theRotateFlags,
                                    const Handle(TColgp_HArray1OfXYZ)& theStartPoints,
                                    const Handle(Interface_HArray1OfHAsciiString)& theTexts)
{
  typedef IGESDimen_ToolHelpers aH;
  const Standard_Integer        aNb = IGESData_ToolHelpers::Length(theNbChars);
  if (!aH::IsListOf(theCharacterDisplays, aNb)
      || !aH::IsListOf(theCharacterWidths, aNb)
      || !aH::IsListOf(theCharacterHeights, aNb)
      || !aH::IsListOf(theInterCharacterSpaces, aNb)
      || !aH::IsListOf(theInterlineSpaces, aNb)
      || !aH::IsListOf(theFontStyles, aNb)
      || !aH::IsListOf(theCharacterAngles, aNb)
      || !aH::IsListOf(theControlCodeStrings, aNb)
      || !aH::IsListOf(theNbChars, aNb)
      || !aH::IsListOf(theBoxWidths, aNb)
      || !aH::IsListOf(theBoxHeights, aNb)
      || !aH::IsListOf(theCharSetCodes, aNb)
      || !aH::IsListOf(theCharSetEntities, aNb)
      || !aH::IsListOf(theSlantAngles, aNb)
      || !aH::IsListOf(theRotationAngles, aNb)
      || !aH::IsListOf(theMirrorFlags, aNb)
      || !aH::IsListOf(theRotateFlags, aNb)
      || !aH::IsListOf(theStartPoints, aNb)
      || !aH::IsListOf(theTexts, aNb))
    throw Standard_DimensionMismatch("IGESDimen_GeneralNote : Init");
  myTextWidth            = theTextWidth;
  myTextHeight           = theTextHeight;
  myJustifyCode          = theJustifyCode;
  myAreaLoc              = theAreaLocation;
  myAreaRotationAngle    = theAreaRotationAngle;
  myBaseLinePos          = theBaseLinePosition;
  myNormalInterlineSpace = theNormalInterlineSpace;
  myCharDisplays = theCharacterDisplays;
  myCharWidths = theCharacterWidths;
  myCharHeights = theCharacterHeights;
  myInterCharSpaces = theInterCharacterSpaces;
  myInterlineSpaces = theInterlineSpaces;
  myFontStyles = theFontStyles;
  myCharAngles = theCharacterAngles;
  myControlCodes = theControlCodeStrings;
  myNbChars = theNbChars;
  myBoxWidths = theBoxWidths;
  myBoxHeights = theBoxHeights;
  myCharSetCodes = theCharSetCodes;
  myCharSetEntities = theCharSetEntities;
  mySlantAngles = theSlantAngles;
  myRotationAngles = theRotationAngles;
  myMirrorFlags = theMirrorFlags;
  myRotateFlags = theRotateFlags;
  myStartPoints = theStartPoints;
  myTexts = theTexts;
  InitTypeAndForm(213, 0);
}

gp_Pnt IGESDimen_NewGeneralNote::TransformedAreaLocation() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myAreaLoc));
}

gp_Pnt IGESDimen_NewGeneralNote::TransformedBaseLinePosition() const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, myBaseLinePos));
}

Standard_Integer IGESDimen_NewGeneralNote::NbStrings() const { return IGESData_ToolHelpers::Length(myCharDisplays); }

Standard_Integer IGESDimen_NewGeneralNote::CharacterDisplay(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myCharDisplays, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::CharacterWidth(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myCharWidths, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::CharacterHeight(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myCharHeights, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::InterCharacterSpace(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myInterCharSpaces, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::InterlineSpace(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myInterlineSpaces, theIndex);
}

Standard_Integer IGESDimen_NewGeneralNote::FontStyle(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myFontStyles, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::CharacterAngle(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myCharAngles, theIndex);
}

Handle(TCollection_HAsciiString) IGESDimen_NewGeneralNote::ControlCodeString(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myControlCodes, theIndex);
}

Standard_Integer IGESDimen_NewGeneralNote::NbCharacters(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myNbChars, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::BoxWidth(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myBoxWidths, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::BoxHeight(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myBoxHeights, theIndex);
}

Standard_Integer IGESDimen_NewGeneralNote::CharSetCode(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myCharSetCodes, theIndex);
}

Handle(IGESData_IGESEntity) IGESDimen_NewGeneralNote::CharSetEntity(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myCharSetEntities, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::SlantAngle(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(mySlantAngles, theIndex);
}

Standard_Real IGESDimen_NewGeneralNote::RotationAngle(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myRotationAngles, theIndex);
}

Standard_Integer IGESDimen_NewGeneralNote::MirrorFlag(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myMirrorFlags, theIndex);
}

Standard_Integer IGESDimen_NewGeneralNote::RotateFlag(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myRotateFlags, theIndex);
}

Handle(TCollection_HAsciiString) IGESDimen_NewGeneralNote::Text(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myTexts, theIndex);
}

Standard_Boolean IGESDimen_NewGeneralNote::IsVariable(const Standard_Integer theIndex) const
{
  return CharacterDisplay(theIndex) == 1;
}

Standard_Boolean IGESDimen_NewGeneralNote::IsCharSetEntity(const Standard_Integer theIndex) const
{
  return !CharSetEntity(theIndex).IsNull();
}

Standard_Boolean IGESDimen_NewGeneralNote::IsMirrored(const Standard_Integer theIndex) const
{
  return MirrorFlag(theIndex) != 0;
}

gp_Pnt IGESDimen_NewGeneralNote::StartPoint(const Standard_Integer theIndex) const
{
  return gp_Pnt(IGESDimen_ToolHelpers::Item(myStartPoints, theIndex));
}

gp_Pnt IGESDimen_NewGeneralNote::TransformedStartPoint(const Standard_Integer theIndex) const
{
  return gp_Pnt(IGESGeom_ToolHelpers::TransformedPoint(*this, IGESDimen_ToolHelpers::Item(myStartPoints, theIndex)));
}

Standard_Real IGESDimen_NewGeneralNote::ZDepthStartPoint(const Standard_Integer theIndex) const
{
  return IGESDimen_ToolHelpers::Item(myStartPoints, theIndex).Z();
}
