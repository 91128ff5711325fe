/*
 * Runs the checks of a model and gathers their messages in a numbered list, number 0 for the model
 * as a whole. CompleteCheckList calls the modules through FillCheck, with one share tool built for
 * the whole pass, while CheckList only collects what the reading has already left in the model.
 * CheckSuccess turns the complete list into an exception, and the Print methods write a check or a
 * list. With a null model both lists come back empty, having a name and no check.
 */
#include <Interface_CheckTool.hxx>

#include <Interface_CheckFailure.hxx>
#include <Standard_Failure.hxx>

#include <string>

Interface_CheckTool::Interface_CheckTool(const Handle(Interface_InterfaceModel)& theModel,
                                         const Handle(Interface_Protocol)&       theProtocol)
    : myModel(theModel),
      myProtocol(theProtocol),
      myLib(theProtocol)
{
}

Interface_CheckTool::Interface_CheckTool(const Handle(Interface_InterfaceModel)& theModel)
    : myModel(theModel),
      myProtocol(theModel.IsNull() ? Handle(Interface_Protocol)() : theModel->Protocol()),
      myLib(myProtocol)
{
}

void Interface_CheckTool::FillCheck(const Handle(Standard_Transient)& theEnt,
                                    const Interface_ShareTool&        theShares,
                                    Handle(Interface_Check)&          theCheck) const
{
  // Select fills both the module and the case number, and CheckCase needs the two together, since
  // the number means something only to the module that gave it.
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  if (myLib.Select(theEnt, aModule, aCase))
    aModule->CheckCase(aCase, theEnt, theShares, theCheck);
}

Interface_CheckIterator Interface_CheckTool::CompleteCheckList() const
{
  Interface_CheckIterator aList("Complete Check List");
  aList.SetModel(myModel);
  if (myModel.IsNull())
    return aList;
  const Interface_ShareTool aShares(myModel, myLib);

  Handle(Interface_Check) aGlobal = new Interface_Check();
  aGlobal->GetMessages(myModel->GlobalCheck());
  myModel->VerifyCheck(aGlobal);
  if (!myProtocol.IsNull())
    myProtocol->GlobalCheck(aShares.Graph(), aGlobal);
  aList.Add(aGlobal, 0);

  const Standard_Integer aNb = myModel->NbEntities();
  for (Standard_Integer aNum = 1; aNum <= aNb; ++aNum)
  {
    const Handle(Standard_Transient)& anEnt  = myModel->Value(aNum);
    Handle(Interface_Check)           aCheck = new Interface_Check(anEnt);
    const Handle(Interface_ReportEntity) aReport = myModel->ReportEntity(aNum);
    if (!aReport.IsNull())
      aCheck->GetMessages(aReport->Check());
    Handle(Standard_Transient) aChecked;
    // The order of the tests matters: an entity with redefined content is checked through that
    // content, and only one without it is asked whether it is an error entity. aChecked stays null
    // for an error entity without content, which then keeps just its report messages.
    if (myModel->IsRedefinedContent(aNum))
      aChecked = aReport->Content();
    else if (!myModel->IsErrorEntity(aNum))
      aChecked = anEnt;
    if (!aChecked.IsNull())
    {
      // The try stands inside the loop, so a failure in one entity costs only the rest of its own
      // check and the next numbers are still visited.
      try
      {
        FillCheck(aChecked, aShares, aCheck);
      }
      catch (const Standard_Failure& aFailure)
      {
        std::string aText = "Check of entity " + std::to_string(aNum) + " : " + aFailure.DynamicType()->Name()
                            + " raised";
        if (aFailure.GetMessageString() != nullptr)
          aText += std::string(" : ") + aFailure.GetMessageString();
        // FillCheck passes the handle by reference, so a module can leave it null; the fail needs
        // a check to go into.
        if (aCheck.IsNull())
          aCheck = new Interface_Check(anEnt);
        aCheck->AddFail(aText.c_str(), "Check of entity %d : %s raised : %s");
      }
    }
    aList.Add(aCheck, aNum);
  }
  return aList;
}

Interface_CheckIterator Interface_CheckTool::CheckList() const
{
  Interface_CheckIterator aList("Check List");
  aList.SetModel(myModel);
  if (myModel.IsNull())
    return aList;
  aList.Add(myModel->GlobalCheck(), 0);
  const Standard_Integer aNb = myModel->NbEntities();
  for (Standard_Integer aNum = 1; aNum <= aNb; ++aNum)
  {
    // An entity without a report has nothing from the reading and gets no entry.
    const Handle(Interface_ReportEntity) aReport = myModel->ReportEntity(aNum);
    if (!aReport.IsNull())
      aList.Add(aReport->Check(), aNum);
  }
  return aList;
}

void Interface_CheckTool::CheckSuccess() const
{
  // Each call runs the complete check again. Only fails raise; a list holding just warnings
  // passes.
  if (!CompleteCheckList().IsEmpty(Standard_True))
    Interface_CheckFailure::Raise("Interface_CheckTool : the model holds fails");
}

void Interface_CheckTool::Print(const Handle(Interface_Check)&   theCheck,
                                const Handle(Message_Messenger)& theMessenger) const
{
  if (!theCheck.IsNull())
    theCheck->Print(theMessenger, 0, 1);
}

void Interface_CheckTool::Print(const Interface_CheckIterator&   theList,
                                const Handle(Message_Messenger)& theMessenger) const
{
  theList.Print(theMessenger, myModel, Standard_False, 1);
}
