// General note (type 212): text strings, each with its box, font (a code or
// a text font definition), angles, mirror and rotate flags, start point and
// text, held in eleven parallel lists indexed from 1.  Form numbers 0 to 8,
// 100 to 102 and 105 name the kinds of note; the class stores the form and
// does not interpret it.  A note without lists has no strings.
#ifndef IGESDimen_GeneralNote_HeaderFile
#define IGESDimen_GeneralNote_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESGraph_HArray1OfTextFontDef.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_GeneralNote, IGESData_IGESEntity)

class IGESDimen_GeneralNote : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_GeneralNote();

  // Stores the lists (shared); sets type 212, keeping the form.  The lists
  // are indexed from 1 and have the length of theNbChars; all absent gives
  // a note without strings.  Otherwise Standard_DimensionMismatch, the
  // entity unchanged.
  Standard_EXPORT void Init(const Handle(TColStd_HArray1OfInteger)&        theNbChars,
                            const Handle(TColStd_HArray1OfReal)&           theBoxWidths,
                            const Handle(TColStd_HArray1OfReal)&           theBoxHeights,
                            const Handle(TColStd_HArray1OfInteger)&        theFontCodes,
                            const Handle(IGESGraph_HArray1OfTextFontDef)&  theFontEntities,
                            const Handle(TColStd_HArray1OfReal)&           theSlantAngles,
                            const Handle(TColStd_HArray1OfReal)&           theRotationAngles,
                            const Handle(TColStd_HArray1OfInteger)&        theMirrorFlags,
                            const Handle(TColStd_HArray1OfInteger)&        theRotateFlags,
                            const Handle(TColgp_HArray1OfXYZ)&             theStartPoints,
                            const Handle(Interface_HArray1OfHAsciiString)& theTexts);

  // 0 to 8, 100 to 102 and 105; else Standard_OutOfRange, form kept.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  // 0 without lists.
  Standard_EXPORT Standard_Integer NbStrings() const;

  // String theIndex, 1 to NbStrings() (else Standard_OutOfRange).
  Standard_EXPORT Standard_Integer                        NbCharacters(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real                           BoxWidth(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real                           BoxHeight(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Boolean                        IsFontEntity(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                        FontCode(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(IGESGraph_TextFontDef)           FontEntity(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real                           SlantAngle(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real                           RotationAngle(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                        MirrorFlag(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer                        RotateFlag(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt                                  StartPoint(const Standard_Integer theIndex) const;
  // The start point moved by the entity's location.
  Standard_EXPORT gp_Pnt                                  TransformedStartPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real                           ZDepthStartPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT Handle(TCollection_HAsciiString)        Text(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_GeneralNote)

private:
  friend class IGESDimen_ToolGeneralNote;

  Handle(TColStd_HArray1OfInteger)        myNbChars;
  Handle(TColStd_HArray1OfReal)           myBoxWidths;
  Handle(TColStd_HArray1OfReal)           myBoxHeights;
  Handle(TColStd_HArray1OfInteger)        myFontCodes;
  Handle(IGESGraph_HArray1OfTextFontDef)  myFontEntities;
  Handle(TColStd_HArray1OfReal)           mySlantAngles;
  Handle(TColStd_HArray1OfReal)           myRotationAngles;
  Handle(TColStd_HArray1OfInteger)        myMirrorFlags;
  Handle(TColStd_HArray1OfInteger)        myRotateFlags;
  Handle(TColgp_HArray1OfXYZ)             myStartPoints;
  Handle(Interface_HArray1OfHAsciiString) myTexts;
};

#endif
