// General label (type 210, form 0): a general note with the leaders that
// attach it (indexed from 1; none when the list is absent).
#ifndef IGESDimen_GeneralLabel_HeaderFile
#define IGESDimen_GeneralLabel_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_HArray1OfLeaderArrow.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_GeneralLabel, IGESData_IGESEntity)

class IGESDimen_GeneralLabel : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_GeneralLabel();

  // Stores the note and the leaders (shared; null for none); sets type 210,
  // form 0.  Standard_DimensionMismatch for leaders not indexed from 1.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)&          theNote,
                            const Handle(IGESDimen_HArray1OfLeaderArrow)& theLeaders);

  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  // 0 without leaders.
  Standard_EXPORT Standard_Integer NbLeaders() const;
  // Leader theIndex, 1 to NbLeaders() (else Standard_OutOfRange).
  Standard_EXPORT Handle(IGESDimen_LeaderArrow) Leader(const Standard_Integer theIndex) const;

  DEFINE_STANDARD_RTTI(IGESDimen_GeneralLabel)

private:
  friend class IGESDimen_ToolGeneralLabel;

  Handle(IGESDimen_GeneralNote)          myNote;
  Handle(IGESDimen_HArray1OfLeaderArrow) myLeaders;
};

#endif
