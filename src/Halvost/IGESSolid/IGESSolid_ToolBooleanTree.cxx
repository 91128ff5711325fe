/*
 * Reads, writes, checks, copies and dumps a Boolean tree kept in post-order notation, where
 * operands come before the operation that joins them. Operand handles and operation codes lie in
 * two parallel lists, and IsOperand tells which of them counts at a position. In the parameters
 * the sign makes the difference from the third item on: negative for a reference to an operand,
 * otherwise an operation code. Reading hands both lists to Init even when the sequence makes no
 * valid tree, and OwnCheck reports that afterwards.
 */
#include <IGESSolid_ToolBooleanTree.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

#include <string>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolBooleanTree::ReadOwnParams(const Handle(IGESSolid_BooleanTree)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  Standard_Integer aNb = 0;
  Values::ReadListCount(thePR, "Length of post-order notation", "Length of post-order : Not Positive", aNb, 1);

  Handle(IGESData_HArray1OfIGESEntity) anOperands;
  Handle(TColStd_HArray1OfInteger)     anOperations;
  // Without a positive length both lists stay null and Init is skipped below, so the entity keeps
  // what it held.
  if (aNb > 0)
  {
    anOperands   = new IGESData_HArray1OfIGESEntity(1, aNb);
    anOperations = new TColStd_HArray1OfInteger(1, aNb, 0);
    // Exactly aNb items: the first two are operands, the last (from the
    // third on) an operation, those between an operand when negative.
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // For (A union B) minus C the items are A, B, 1, -C, 3: the first two are read as
      // references, 1 is stored as a code, the negative value becomes operand C and the closing 3
      // is a code again.
      if (i <= 2)
      {
        const std::string           aName = "Operand " + std::to_string(i);
        Handle(IGESData_IGESEntity) anOperand;
        if (thePR.ReadEntity(theIR, thePR.Current(), aName.c_str(), anOperand))
          anOperands->SetValue(i, anOperand);
        continue;
      }
      // Taken before ReadInteger moves on, because ParamEntity below needs the number of the very
      // parameter whose value proved negative.
      const Standard_Integer aNum  = thePR.CurrentNumber();
      Standard_Integer       aCode = 0;
      if (!thePR.ReadInteger(thePR.Current(), "Operation code", aCode))
        continue; // stays an operation of code 0, refused by the check
      // The last position is stored as a code even when negative; OwnCheck then refuses it, as it
      // does any code below 1.
      if (aCode >= 0 || i == aNb)
      {
        anOperations->SetValue(i, aCode);
        continue;
      }
      Handle(IGESData_IGESEntity) anOperand;
      if (thePR.IsParamEntity(aNum))
        anOperand = thePR.ParamEntity(theIR, aNum);
      if (anOperand.IsNull())
        thePR.AddFail("Operand : incorrect reference", "");
      else
        anOperands->SetValue(i, anOperand);
    }
  }

  // Done before Init, so that the check sees the type and form as they stood before Init touches
  // the entity.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  if (!anOperands.IsNull())
    theEnt->Init(anOperands, anOperations);
}

void IGESSolid_ToolBooleanTree::WriteOwnParams(const Handle(IGESSolid_BooleanTree)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  const Standard_Integer aNb = theEnt->Length();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // The true argument sends the reference negated, which is how ReadOwnParams tells an operand
    // from a code after the second item.
    if (theEnt->IsOperand(i))
      theIW.Send(theEnt->Operand(i), Standard_True);
    else
      theIW.Send(theEnt->Operation(i));
  }
}

void IGESSolid_ToolBooleanTree::OwnShared(const Handle(IGESSolid_BooleanTree)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  for (Standard_Integer i = 1; i <= theEnt->Length(); ++i)
    theIter.GetOneItem(theEnt->Operand(i));
}

IGESData_DirChecker IGESSolid_ToolBooleanTree::DirChecker(const Handle(IGESSolid_BooleanTree)&) const
{
  // Nothing is taken from the entity, so ReadOwnParams can ask for the checker before Init has
  // filled it.
  IGESData_DirChecker aDC = Values::Checker(180, 0, 0);
  aDC.GraphicsIgnored(1);
  aDC.UseFlagRequired(0);
  return aDC;
}

void IGESSolid_ToolBooleanTree::OwnCheck(const Handle(IGESSolid_BooleanTree)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aNb = theEnt->Length();
  // Three is the shortest possible tree: two operands and one operation. A shorter list gets the
  // length message in place of the position tests, but its codes are still tested below.
  if (aNb > 2)
  {
    if (!theEnt->IsOperand(1))
      theCheck->AddFail("First Item is not an Operand", "");
    if (!theEnt->IsOperand(2))
      theCheck->AddFail("Second Item is not an Operand", "");
    if (theEnt->IsOperand(aNb))
      theCheck->AddFail("Last Item is not an Operation", "");
  }
  else
    theCheck->AddFail("Length of post-order notation : Less than three", "");
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (theEnt->IsOperand(i))
      continue;
    const Standard_Integer aCode = theEnt->Operation(i);
    // Only 1 (union), 2 (intersection) and 3 (difference) pass; the 0 left by an unreadable code
    // is caught here.
    if (aCode < 1 || aCode > 3)
    {
      const std::string aText = "Item no. " + std::to_string(i) + " Incorrect";
      // The first text carries the item number, while the second keeps the %d as the general form
      // of the same message.
      theCheck->AddFail(aText.c_str(), "Item no. %d Incorrect");
    }
  }
}

void IGESSolid_ToolBooleanTree::OwnCopy(const Handle(IGESSolid_BooleanTree)& theFrom,
                                        const Handle(IGESSolid_BooleanTree)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  const Standard_Integer aNb = theFrom->Length();
  if (aNb == 0)
  {
    // No lists to copy: an empty tree of the same type and form.
    theTo->Init(nullptr, nullptr);
    return;
  }
  // New lists are built instead of sharing the old ones, since each operand has to be replaced by
  // its counterpart from the copy tool; codes are plain values and are carried over.
  Handle(IGESData_HArray1OfIGESEntity) anOperands   = new IGESData_HArray1OfIGESEntity(1, aNb);
  Handle(TColStd_HArray1OfInteger)     anOperations = new TColStd_HArray1OfInteger(1, aNb, 0);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (theFrom->IsOperand(i))
      anOperands->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Operand(i), theTC));
    else
      anOperations->SetValue(i, theFrom->Operation(i));
  }
  theTo->Init(anOperands, anOperations);
}

void IGESSolid_ToolBooleanTree::OwnDump(const Handle(IGESSolid_BooleanTree)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  const Standard_Integer aNb = theEnt->Length();
  theS << "IGESSolid_Boolean Tree" << Message_EndLine;
  theS << "Length of the post-order notation :" << aNb << Message_EndLine;
  // Levels up to 4 print only the length; the items follow from level 5 on.
  if (theLevel <= 4)
    return;
  theS << "Post-order notation of the Boolean Tree :" << Message_EndLine;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if (theEnt->IsOperand(i))
    {
      theS << "[" << i << "] Operand : ";
      theDumper.Dump(theEnt->Operand(i), theS, 1, -1);
      theS << Message_EndLine;
      continue;
    }
    const Standard_Integer aCode = theEnt->Operation(i);
    theS << "[" << i << "] Operator : " << aCode;
    switch (aCode)
    {
    case 1: theS << " (Union)"; break;
    case 2: theS << " (Intersection)"; break;
    case 3: theS << " (Difference)"; break;
    // The dump does not rely on OwnCheck having passed, so a code such as 0 is still printed, with
    // this mark.
    default: theS << " (incorrect value)"; break;
    }
    theS << Message_EndLine;
  }
}
