// New general note (type 213, form 0): a text area (width, height,
// justification, location, rotation, base line, normal interline spacing)
// and text strings, each with its character display, sizes and spacings,
// font style, character angle, control-code string, box, character set (a
// code or an entity of any kind), angles, flags, start point and text, held
// in nineteen parallel lists indexed from 1.  A note without lists has no
// strings.
#ifndef IGESDimen_NewGeneralNote_HeaderFile
#define IGESDimen_NewGeneralNote_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_NewGeneralNote, IGESData_IGESEntity)

class IGESDimen_NewGeneralNote : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_NewGeneralNote();

  // Stores the values and the lists (shared); sets type 213, form 0.  The
  // lists are indexed from 1 and have the length of theNbChars; all absent
  // gives a note without strings.  Otherwise Standard_DimensionMismatch
  // ("IGESDimen_GeneralNote : Init"), the entity unchanged.
  Standard_EXPORT void Init(const Standard_Real theTextWidth,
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
                            const Handle(Interface_HArray1OfHAsciiString)& theTexts);

  Standard_Real    TextWidth() const noexcept { return myTextWidth; }
  Standard_Real    TextHeight() const noexcept { return myTextHeight; }
  Standard_Integer JustifyCode() const noexcept { return myJustifyCode; }
  gp_Pnt           AreaLocation() const { return gp_Pnt(myAreaLoc); }
  Standard_EXPORT gp_Pnt TransformedAreaLocation() const;
  Standard_Real    ZDepthAreaLocation() const noexcept { return myAreaLoc.Z(); }
  Standard_Real    AreaRotationAngle() const noexcept { return myAreaRotationAngle; }
  gp_Pnt           BaseLinePosition() const { return gp_Pnt(myBaseLinePos); }
  Standard_EXPORT gp_Pnt TransformedBaseLinePosition() const;
  Standard_Real    ZDepthBaseLinePosition() const noexcept { return myBaseLinePos.Z(); }
  Standard_Real    NormalInterlineSpace() const noexcept { return myNormalInterlineSpace; }

  // The length of the character displays, 0 without lists.
  Standard_EXPORT Standard_Integer NbStrings() const;

  // String theIndex, 1 to NbStrings() (else Standard_OutOfRange).
  Standard_EXPORT Standard_Integer CharacterDisplay(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real CharacterWidth(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real CharacterHeight(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real InterCharacterSpace(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real InterlineSpace(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer FontStyle(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real CharacterAngle(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) ControlCodeString(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer NbCharacters(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real BoxWidth(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real BoxHeight(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer CharSetCode(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESData_IGESEntity) CharSetEntity(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real SlantAngle(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real RotationAngle(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer MirrorFlag(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer RotateFlag(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) Text(const Standard_Integer theIndex) const;
  // The character display is exactly 1.
  Standard_EXPORT Standard_Boolean IsVariable(const Standard_Integer theIndex) const;
  // The character set is an entity.
  Standard_EXPORT Standard_Boolean IsCharSetEntity(const Standard_Integer theIndex) const;
  // The mirror flag is not 0.
  Standard_EXPORT Standard_Boolean IsMirrored(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt StartPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt TransformedStartPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real ZDepthStartPoint(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_NewGeneralNote)

private:
  friend class IGESDimen_ToolNewGeneralNote;

  Standard_Real    myTextWidth;
  Standard_Real    myTextHeight;
  Standard_Integer myJustifyCode;
  gp_XYZ           myAreaLoc;
  Standard_Real    myAreaRotationAngle;
  gp_XYZ           myBaseLinePos;
  Standard_Real    myNormalInterlineSpace;
  Handle(TColStd_HArray1OfInteger) myCharDisplays;
  Handle(TColStd_HArray1OfReal) myCharWidths;
  Handle(TColStd_HArray1OfReal) myCharHeights;
  Handle(TColStd_HArray1OfReal) myInterCharSpaces;
  Handle(TColStd_HArray1OfReal) myInterlineSpaces;
  Handle(TColStd_HArray1OfInteger) myFontStyles;
  Handle(TColStd_HArray1OfReal) myCharAngles;
  Handle(Interface_HArray1OfHAsciiString) myControlCodes;
  Handle(TColStd_HArray1OfInteger) myNbChars;
  Handle(TColStd_HArray1OfReal) myBoxWidths;
  Handle(TColStd_HArray1OfReal) myBoxHeights;
  Handle(TColStd_HArray1OfInteger) myCharSetCodes;
  Handle(IGESData_HArray1OfIGESEntity) myCharSetEntities;
  Handle(TColStd_HArray1OfReal) mySlantAngles;
  Handle(TColStd_HArray1OfReal) myRotationAngles;
  Handle(TColStd_HArray1OfInteger) myMirrorFlags;
  Handle(TColStd_HArray1OfInteger) myRotateFlags;
  Handle(TColgp_HArray1OfXYZ) myStartPoints;
  Handle(Interface_HArray1OfHAsciiString) myTexts;
};

#endif
