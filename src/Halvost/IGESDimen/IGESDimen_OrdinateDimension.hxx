// Ordinate dimension (type 218): the dimension text with a witness line or
// a leader (form 0), or both (form 1).
#ifndef IGESDimen_OrdinateDimension_HeaderFile
#define IGESDimen_OrdinateDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <IGESDimen_LeaderArrow.hxx>
#include <IGESDimen_WitnessLine.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_OrdinateDimension, IGESData_IGESEntity)

class IGESDimen_OrdinateDimension : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_OrdinateDimension();

  // Stores every value as given; sets type 218 with form 1 when both the
  // witness line and the leader are given, else form 0.
  Standard_EXPORT void Init(const Handle(IGESDimen_GeneralNote)& theNote,
                            const Standard_Boolean               theIsLine,
                            const Handle(IGESDimen_WitnessLine)& theWitnessLine,
                            const Handle(IGESDimen_LeaderArrow)& theLeader);

  Standard_Boolean                     IsLine() const noexcept { return myIsLine; }
  Standard_Boolean                     IsLeader() const noexcept { return !myIsLine; }
  const Handle(IGESDimen_GeneralNote)& Note() const noexcept { return myNote; }
  const Handle(IGESDimen_WitnessLine)& WitnessLine() const noexcept { return myWitnessLine; }
  const Handle(IGESDimen_LeaderArrow)& Leader() const noexcept { return myLeader; }

  DEFINE_STANDARD_RTTI(IGESDimen_OrdinateDimension)

private:
  Handle(IGESDimen_GeneralNote) myNote;
  Standard_Boolean              myIsLine = Standard_False;
  Handle(IGESDimen_WitnessLine) myWitnessLine;
  Handle(IGESDimen_LeaderArrow) myLeader;
};

#endif
