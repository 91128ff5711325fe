// Text display template (type 312): the display parameters of text shared
// by annotation entities (character box, font, slant, rotation, mirror and
// rotate flags, starting corner).  Form 0 gives the absolute lower-left
// corner, form 1 increments from it.
//
// The font is a code or a text font definition; when a font entity is
// given, the code keeps what was stored with it.
#ifndef IGESGraph_TextDisplayTemplate_HeaderFile
#define IGESGraph_TextDisplayTemplate_HeaderFile

#include <IGESGraph_TextFontDef.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_TextDisplayTemplate, IGESData_IGESEntity)

class IGESGraph_TextDisplayTemplate : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_TextDisplayTemplate();

  // Stores all and sets type 312, keeping the current form.
  Standard_EXPORT void Init(const Standard_Real                  theBoxWidth,
                            const Standard_Real                  theBoxHeight,
                            const Standard_Integer               theFontCode,
                            const Handle(IGESGraph_TextFontDef)& theFontEntity,
                            const Standard_Real                  theSlantAngle,
                            const Standard_Real                  theRotationAngle,
                            const Standard_Integer               theMirrorFlag,
                            const Standard_Integer               theRotateFlag,
                            const gp_XYZ&                        theCorner);

  // Form 1 when true, 0 when false.
  Standard_EXPORT void SetIncremental(const Standard_Boolean theIncremental);
  Standard_Boolean     IsIncremental() const noexcept { return FormNumber() == 1; }

  Standard_Real                        BoxWidth() const noexcept { return myBoxWidth; }
  Standard_Real                        BoxHeight() const noexcept { return myBoxHeight; }
  Standard_Boolean                     IsFontEntity() const noexcept { return !myFontEntity.IsNull(); }
  Standard_Integer                     FontCode() const noexcept { return myFontCode; }
  const Handle(IGESGraph_TextFontDef)& FontEntity() const noexcept { return myFontEntity; }
  Standard_Real                        SlantAngle() const noexcept { return mySlantAngle; }
  Standard_Real                        RotationAngle() const noexcept { return myRotationAngle; }
  Standard_Integer                     MirrorFlag() const noexcept { return myMirrorFlag; }
  Standard_Integer                     RotateFlag() const noexcept { return myRotateFlag; }
  gp_Pnt                               StartingCorner() const { return gp_Pnt(myCorner); }
  // The corner moved by the entity's transformation, when it has one.
  Standard_EXPORT gp_Pnt TransformedStartingCorner() const;

  DEFINE_STANDARD_RTTI(IGESGraph_TextDisplayTemplate)

private:
  Standard_Real                 myBoxWidth;
  Standard_Real                 myBoxHeight;
  Standard_Integer              myFontCode;
  Handle(IGESGraph_TextFontDef) myFontEntity;
  Standard_Real                 mySlantAngle;
  Standard_Real                 myRotationAngle;
  Standard_Integer              myMirrorFlag;
  Standard_Integer              myRotateFlag;
  gp_XYZ                        myCorner;
};

#endif
