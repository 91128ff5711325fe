// General symbol (type 228): a symbol drawn by geometry entities of any
// kind, with an optional general note and optional leaders (lists indexed
// from 1; none when absent).  Form numbers 0 to 3 and 5000 up; the class
// stores the form and does not interpret it.
#ifndef IGESDimen_GeneralSymbol_HeaderFile
#define IGESDimen_GeneralSymbol_HeaderFile

#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_HArray1OfLeaderArrow.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_GeneralSymbol, IGESData_IGESEntity)

class IGESDimen_GeneralSymbol : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_GeneralSymbol();

  // Stores the note, the geometry and the leaders (shared; each may be
  // null); sets type 228, keeping the form.  Standard_DimensionMismatch for
  // a list not indexed from 1 ("IGESDimen_GeneralSymbol : Init" for the
  // geometry, "$" for the leaders), the entity unchanged.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)&          theNote,
                            const Handle(IGESData_HArray1OfIGESEntity)&   theGeoms,
                            const Handle(IGESDimen_HArray1OfLeaderArrow)& theLeaders);

  // 0 to 3 and 5000 up; else Standard_OutOfRange, form kept.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  Standard_Boolean                     HasNote() const noexcept { return !myNote.IsNull(); }
  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  // 0 without a list.
  Standard_EXPORT Standard_Integer NbGeomEntities() const;
  // Geometry entity theIndex, 1 to NbGeomEntities() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESData_IGESEntity) GeomEntity(const Standard_Integer theIndex) const;
  // 0 without a list.
  Standard_EXPORT Standard_Integer NbLeaders() const;
  // Leader theIndex, 1 to NbLeaders() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESDimen_LeaderArrow) LeaderArrow(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_GeneralSymbol)

private:
  friend class IGESDimen_ToolGeneralSymbol;

  Handle(IGESDimen_GeneralNote)          myNote;
  Handle(IGESData_HArray1OfIGESEntity)   myGeoms;
  Handle(IGESDimen_HArray1OfLeaderArrow) myLeaders;
};

#endif
