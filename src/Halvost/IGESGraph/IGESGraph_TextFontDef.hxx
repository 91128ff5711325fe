// Text font definition (type 310, form 0): a font as a set of characters,
// each drawn by pen motions on an integer grid, possibly superseding
// another font given by its number or as an entity.
//
// Per character i (1 to NbCharacters): its ASCII code, the grid location of
// the next character's origin, its count of pen motions and, per motion,
// the pen flag (1 pen up, any other value pen down) and the location the
// pen moves to.  The seven per-character lists all start at 1 and have the
// same length; null lists stand for no character.  A character whose
// motions could not be read has null motion arrays: it holds no motion.
#ifndef IGESGraph_TextFontDef_HeaderFile
#define IGESGraph_TextFontDef_HeaderFile

#include <IGESBasic_HArray1OfHArray1OfInteger.hxx>
#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_TextFontDef, IGESData_IGESEntity)

class IGESGraph_TextFontDef : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_TextFontDef();

  // Stores all and sets type 310, form 0.  Raises Standard_DimensionMismatch
  // ("IGESGraph_TextFontDef : Init") unless every list present starts at 1
  // and all seven have the length of the ASCII codes (0 for a null list);
  // the entity then keeps its former content.
  Standard_EXPORT void Init(const Standard_Integer                             theFontCode,
                            const Handle(TCollection_HAsciiString)&            theFontName,
                            const Standard_Integer                             theSupersededCode,
                            const Handle(IGESGraph_TextFontDef)&               theSuperseded,
                            const Standard_Integer                             theScale,
                            const Handle(TColStd_HArray1OfInteger)&            theASCIICodes,
                            const Handle(TColStd_HArray1OfInteger)&            theNextX,
                            const Handle(TColStd_HArray1OfInteger)&            theNextY,
                            const Handle(TColStd_HArray1OfInteger)&            thePenMotions,
                            const Handle(IGESBasic_HArray1OfHArray1OfInteger)& thePenFlags,
                            const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theMoveX,
                            const Handle(IGESBasic_HArray1OfHArray1OfInteger)& theMoveY);

  Standard_Integer                        FontCode() const noexcept { return myFontCode; }
  const Handle(TCollection_HAsciiString)& FontName() const noexcept { return myFontName; }
  Standard_Integer                        SupersededFontCode() const noexcept { return mySupersededCode; }
  Standard_Boolean                        IsSupersededFontEntity() const noexcept { return !mySuperseded.IsNull(); }
  const Handle(IGESGraph_TextFontDef)&    SupersededFontEntity() const noexcept { return mySuperseded; }
  Standard_Integer                        Scale() const noexcept { return myScale; }
  Standard_Integer NbCharacters() const noexcept { return myASCIICodes.IsNull() ? 0 : myASCIICodes->Length(); }

  // Per character; an index outside its list raises Standard_OutOfRange.
  Standard_EXPORT Standard_Integer ASCIICode(const Standard_Integer theChar) const;
  Standard_EXPORT void             NextCharOrigin(const Standard_Integer theChar,
                                                  Standard_Integer&      theX,
                                                  Standard_Integer&      theY) const;
  // The count of pen motions as stored.
  Standard_EXPORT Standard_Integer NbPenMotions(const Standard_Integer theChar) const;
  // The number of motions the character holds: the length of its motion
  // arrays (the shortest of the three), 0 when it has none.
  Standard_EXPORT Standard_Integer NbHeldPenMotions(const Standard_Integer theChar) const;
  Standard_EXPORT Standard_Boolean IsPenUp(const Standard_Integer theChar, const Standard_Integer theMotion) const;
  Standard_EXPORT void             NextPenPosition(const Standard_Integer theChar,
                                                   const Standard_Integer theMotion,
                                                   Standard_Integer&      theX,
                                                   Standard_Integer&      theY) const;

  DEFINE_STANDARD_RTTI(IGESGraph_TextFontDef)

private:
  // Drops the superseded font when the model that holds the entity goes.
  friend class IGESGraph_GeneralModule;

private:
  Standard_Integer                            myFontCode;
  Handle(TCollection_HAsciiString)            myFontName;
  Standard_Integer                            mySupersededCode;
  Handle(IGESGraph_TextFontDef)               mySuperseded;
  Standard_Integer                            myScale;
  Handle(TColStd_HArray1OfInteger)            myASCIICodes;
  Handle(TColStd_HArray1OfInteger)            myNextX;
  Handle(TColStd_HArray1OfInteger)            myNextY;
  Handle(TColStd_HArray1OfInteger)            myPenMotions;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) myPenFlags;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) myMoveX;
  Handle(IGESBasic_HArray1OfHArray1OfInteger) myMoveY;
};

#endif
