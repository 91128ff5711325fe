// The Tool shared by the four group classes: TheGroup is the class (its case,
// its Tool), TheForm the one form its directory rules accept.  Forms 1 and 7
// read and report with message keys, forms 14 and 15 with parameter names;
// only forms 14 and 15 warn about a null or type-0 member in their check.
#ifndef IGESBasic_ToolGroupOf_HeaderFile
#define IGESBasic_ToolGroupOf_HeaderFile

#include <IGESBasic_Group.hxx>
#include <IGESData_ToolHelpers.hxx>

template <class TheGroup, int TheForm>
class IGESBasic_ToolGroupOf
{
public:
  DEFINE_STANDARD_ALLOC

  IGESBasic_ToolGroupOf() {}

  void ReadOwnParams(const Handle(IGESBasic_Group)&         theEnt,
                     const Handle(IGESData_IGESReaderData)& theIR,
                     IGESData_ParamReader&                  thePR) const
  {
    Standard_Integer                     aNb = 0;
    Handle(IGESData_HArray1OfIGESEntity) aList;
    if (isKeyed())
    {
      if (IGESData_ToolHelpers::ReadCount(thePR, nullptr, aNb) != IGESData_ToolHelpers::CountRead)
      {
        Message_Msg aMsg("XSTEP_202");
        aMsg.Arg(TheForm);
        thePR.SendFail(aMsg);
      }
      else
      {
        Message_Msg aMsg("XSTEP_203");
        aMsg.Arg(TheForm);
        IGESData_ToolHelpers::ReadEntities(thePR, theIR, aMsg, aNb, aList);
      }
    }
    else
    {
      const IGESData_ToolHelpers::CountStatus aStatus =
        IGESData_ToolHelpers::ReadCount(thePR, "Count of Entities", aNb);
      if (aStatus == IGESData_ToolHelpers::CountRead)
        IGESData_ToolHelpers::ReadEntities(thePR, theIR, "Entities", aNb, aList);
      else
        IGESData_ToolHelpers::ReportCount(thePR, aStatus, "Entities");
    }
    DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
    theEnt->Init(aList);
  }

  void WriteOwnParams(const Handle(IGESBasic_Group)& theEnt, IGESData_IGESWriter& theIW) const
  {
    const Standard_Integer aNb = theEnt->NbEntities();
    theIW.Send(aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
      theIW.Send(theEnt->Entity(i));
  }

  void OwnShared(const Handle(IGESBasic_Group)& theEnt, Interface_EntityIterator& theIter) const
  {
    const Standard_Integer aNb = theEnt->NbEntities();
    for (Standard_Integer i = 1; i <= aNb; ++i)
      theIter.GetOneItem(theEnt->Entity(i));
  }

  // Removes the null and type-0 members; true when some were removed.
  Standard_Boolean OwnCorrect(const Handle(IGESBasic_Group)& theEnt) const
  {
    const Standard_Integer aNb    = theEnt->NbEntities();
    Standard_Integer       aNbBad = 0;
    for (Standard_Integer i = 1; i <= aNb; ++i)
      if (isBad(theEnt->Entity(i)))
        ++aNbBad;
    if (aNbBad == 0)
      return Standard_False;
    Handle(IGESData_HArray1OfIGESEntity) aList;
    if (aNbBad < aNb)
    {
      aList                = new IGESData_HArray1OfIGESEntity(1, aNb - aNbBad);
      Standard_Integer aNew = 0;
      for (Standard_Integer i = 1; i <= aNb; ++i)
        if (!isBad(theEnt->Entity(i)))
          aList->SetValue(++aNew, theEnt->Entity(i));
    }
    theEnt->Init(aList);
    return Standard_True;
  }

  IGESData_DirChecker DirChecker(const Handle(IGESBasic_Group)&) const
  {
    IGESData_DirChecker aDC(402, TheForm);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.GraphicsIgnored(-1);
    aDC.BlankStatusIgnored();
    aDC.HierarchyStatusIgnored();
    return aDC;
  }

  void OwnCheck(const Handle(IGESBasic_Group)& theEnt, const Interface_ShareTool&, Handle(Interface_Check)& theCheck) const
  {
    if (isKeyed())
      return;
    const Standard_Integer aNb = theEnt->NbEntities();
    for (Standard_Integer i = 1; i <= aNb; ++i)
      if (isBad(theEnt->Entity(i)))
      {
        theCheck->AddWarning("At least one element is Null");
        return;
      }
  }

  void OwnCopy(const Handle(IGESBasic_Group)& theFrom, const Handle(IGESBasic_Group)& theTo, Interface_CopyTool& theTC) const
  {
    Handle(IGESData_HArray1OfIGESEntity) aList;
    const Standard_Integer               aNb = theFrom->NbEntities();
    if (aNb > 0)
    {
      aList = new IGESData_HArray1OfIGESEntity(1, aNb);
      for (Standard_Integer i = 1; i <= aNb; ++i)
        aList->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Entity(i), theTC));
    }
    theTo->Init(aList);
  }

  void OwnDump(const Handle(IGESBasic_Group)&   theEnt,
               const IGESData_IGESDumper&       theDumper,
               const Handle(Message_Messenger)& theS,
               const Standard_Integer           theLevel) const
  {
    theS << TheGroup::get_type_descriptor()->Name() << Message_EndLine;
    theS << "Entries in the Group : ";
    IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, theEnt->NbEntities(), [&](const Standard_Integer i) {
      return theEnt->Entity(i);
    });
    theS << Message_EndLine;
  }

private:
  static constexpr Standard_Boolean isKeyed() noexcept { return TheForm == 1 || TheForm == 7; }
  static Standard_Boolean isBad(const Handle(IGESData_IGESEntity)& theEnt)
  {
    return theEnt.IsNull() || theEnt->TypeNumber() == 0;
  }
};

#endif
