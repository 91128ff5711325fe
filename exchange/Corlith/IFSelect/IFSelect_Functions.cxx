#include <IFSelect_Functions.hxx>

#include <IFSelect_SessionPilot.hxx>

namespace
{
class FrameworkCommands : public IFSelect_Activator
{
public:
  FrameworkCommands()
  {
    SetForGroup("XSTEP-framework");
    Add(1, "help");
    Add(2, "listitems");
    Add(3, "givecount");
    Add(4, "givelist");
  }

  IFSelect_ReturnStatus Do(const Standard_Integer theNumber, const Handle(IFSelect_SessionPilot)& thePilot) override
  {
    const Handle(Message_Messenger)     aMessenger = thePilot->Messenger();
    const Handle(IFSelect_WorkSession)& aWS        = thePilot->Session();
    if (theNumber == 1)
    {
      if (thePilot->NbWords() > 1)
      {
        Standard_Integer           aNum = 0;
        Handle(IFSelect_Activator) anActor;
        Standard_Boolean           aSet = Standard_False;
        if (!IFSelect_Activator::Select(thePilot->Arg(1), aNum, anActor, aSet))
          return IFSelect_RetError;
        aMessenger << thePilot->Arg(1) << " : " << anActor->Help(aNum) << Message_EndLine;
        return IFSelect_RetVoid;
      }
      const Handle(TColStd_HSequenceOfHAsciiString) aList = IFSelect_Activator::Commands();
      for (Standard_Integer i = 1; i <= aList->Length(); ++i)
        aMessenger << aList->Value(i) << Message_EndLine;
      return IFSelect_RetVoid;
    }
    if (aWS.IsNull())
      return IFSelect_RetError;
    if (theNumber == 2)
    {
      aWS->ListItems();
      return IFSelect_RetVoid;
    }
    if (thePilot->NbWords() < 2)
    {
      aMessenger << "Give a list" << Message_EndLine;
      return IFSelect_RetError;
    }
    const Handle(TColStd_HSequenceOfTransient) aList = aWS->GiveList(thePilot->Arg(1), thePilot->Arg(2));
    if (theNumber == 3)
    {
      aMessenger << thePilot->Arg(1) << " : " << aList->Length() << " entities" << Message_EndLine;
      return IFSelect_RetVoid;
    }
    aWS->ListEntities(Interface_EntityIterator(aList));
    return IFSelect_RetVoid;
  }

  Standard_CString Help(const Standard_Integer theNumber) const override
  {
    switch (theNumber)
    {
      case 1: return "[command] : lists the commands, or gives the help of one";
      case 2: return ": lists the items of the session";
      case 3: return "list [arg] : count of the entities of a list";
      case 4: return "list [arg] : the entities of a list";
      default: return "";
    }
  }
};
} // namespace

void IFSelect_Functions::Init()
{
  static const Handle(IFSelect_Activator) theCommands = new FrameworkCommands();
  (void)theCommands;
}
