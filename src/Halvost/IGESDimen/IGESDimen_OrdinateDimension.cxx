#include <IGESDimen_OrdinateDimension.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDimen_OrdinateDimension, IGESData_IGESEntity)

IGESDimen_OrdinateDimension::IGESDimen_OrdinateDimension() {}

void IGESDimen_OrdinateDimension::Init(const Handle(IGESDimen_GeneralNote)& theNote,
                                       const Standard_Boolean               theIsLine,
                                       const Handle(IGESDimen_WitnessLine)& theWitnessLine,
                                       const Handle(IGESDimen_LeaderArrow)& theLeader)
{
  myNote        = theNote;
  myIsLine      = theIsLine;
  myWitnessLine = theWitnessLine;
  myLeader      = theLeader;
  InitTypeAndForm(218, (!theWitnessLine.IsNull() && !theLeader.IsNull()) ? 1 : 0);
}
