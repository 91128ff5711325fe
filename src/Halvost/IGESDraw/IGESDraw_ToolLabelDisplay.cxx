/*
 * Moves label placements between the parameter record and five parallel arrays, where index i of
 * each array describes the same label. Reading and writing use the same order of seven parameters
 * per label, so a change to one needs the same change in the other. Reading builds the arrays
 * completely and hands them to the entity in one Init, and copying does the same from the source's
 * arrays. An entity without labels has no arrays at all, and both paths treat that case apart.
 */
#include <IGESDraw_ToolLabelDisplay.hxx>

#include <IGESDraw_AssocHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>

// A label: view, three coordinates, leader, level and displayed entity.
static const Standard_Integer THE_LABEL_SIZE = 7;

// Each label takes seven parameters after the count, so two labels take fourteen. A value that
// does not read leaves its slot at the starting value (null entity, zero location or level), so
// the arrays keep equal lengths and later labels keep their index.
void IGESDraw_ToolLabelDisplay::ReadOwnParams(const Handle(IGESDraw_LabelDisplay)&   theEnt,
                                              const Handle(IGESData_IGESReaderData)& theIR,
                                              IGESData_ParamReader&                  thePR) const
{
  Standard_Integer aNb = 0;
  // The size of one label goes in with the count, so that the count can be judged against the
  // parameters the labels would need before the arrays are made.
  if (!IGESDraw_AssocHelpers::ReadCount(thePR, "No. of Label placements", THE_LABEL_SIZE, aNb))
  {
    // No label: the entity is left without lists.
    DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
    return;
  }
  Handle(IGESDraw_HArray1OfViewKindEntity) aViews     = new IGESDraw_HArray1OfViewKindEntity(1, aNb);
  Handle(TColgp_HArray1OfXYZ)              aLocations = new TColgp_HArray1OfXYZ(1, aNb, gp_XYZ(0.0, 0.0, 0.0));
  Handle(IGESDimen_HArray1OfLeaderArrow)   aLeaders   = new IGESDimen_HArray1OfLeaderArrow(1, aNb);
  Handle(TColStd_HArray1OfInteger)         aLevels    = new TColStd_HArray1OfInteger(1, aNb, 0);
  Handle(IGESData_HArray1OfIGESEntity)     aDisplayed = new IGESData_HArray1OfIGESEntity(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESData_ViewKindEntity) aView;
    // Null is not passed as allowed here, so an absent view is reported by the reader and its slot
    // stays null.
    if (thePR.ReadEntity(theIR, thePR.Current(), "Instance of views", STANDARD_TYPE(IGESData_ViewKindEntity), aView))
      aViews->SetValue(i, aView);
    gp_XYZ aLocation(0.0, 0.0, 0.0);
    // CurrentList(1, 3) takes the three coordinates as one item; the leader is then read from the
    // parameter after them.
    if (thePR.ReadXYZ(thePR.CurrentList(1, 3), "array textLocations", aLocation))
      aLocations->SetValue(i, aLocation);
    Handle(IGESDimen_LeaderArrow) aLeader;
    if (thePR.ReadEntity(theIR, thePR.Current(), "Instance of LeaderArrow", STANDARD_TYPE(IGESDimen_LeaderArrow),
                         aLeader))
      aLeaders->SetValue(i, aLeader);
    Standard_Integer aLevel = 0;
    if (thePR.ReadInteger(thePR.Current(), "array labelLevels", aLevel))
      aLevels->SetValue(i, aLevel);
    Handle(IGESData_IGESEntity) anEnt;
    if (thePR.ReadEntity(theIR, thePR.Current(), "displayedEntities entity", anEnt))
      aDisplayed->SetValue(i, anEnt);
  }
  // The header is checked on the entity as it stands before Init, and the messages go into the
  // reader's own check.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aViews, aLocations, aLeaders, aLevels, aDisplayed);
}

// Without labels only the count 0 is sent; with two labels the record holds 1 + 2 * 7 = 15
// parameters. The location goes out as stored, without the entity's transformation.
void IGESDraw_ToolLabelDisplay::WriteOwnParams(const Handle(IGESDraw_LabelDisplay)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  const Standard_Integer aNb = theEnt->NbLabels();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    theIW.Send(theEnt->ViewItem(i));
    theIW.Send(theEnt->TextLocation(i).XYZ());
    theIW.Send(theEnt->LeaderEntity(i));
    theIW.Send(theEnt->LabelLevel(i));
    theIW.Send(theEnt->DisplayedEntity(i));
  }
}

// Only the three references of a label are listed, since locations and levels are plain values and
// refer to no entity.
void IGESDraw_ToolLabelDisplay::OwnShared(const Handle(IGESDraw_LabelDisplay)& theEnt,
                                          Interface_EntityIterator&            theIter) const
{
  for (Standard_Integer i = 1; i <= theEnt->NbLabels(); ++i)
  {
    theIter.GetOneItem(theEnt->ViewItem(i));
    theIter.GetOneItem(theEnt->LeaderEntity(i));
    theIter.GetOneItem(theEnt->DisplayedEntity(i));
  }
}

// ReadOwnParams applies these same rules to the type and form, so both must agree with the 402 and
// 5 that OwnCopy sets.
IGESData_DirChecker IGESDraw_ToolLabelDisplay::DirChecker(const Handle(IGESDraw_LabelDisplay)&) const
{
  IGESData_DirChecker aDC(402, 5);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

// Adds no message: the label values are checked as they are read, and the directory rules stand in
// DirChecker.
void IGESDraw_ToolLabelDisplay::OwnCheck(const Handle(IGESDraw_LabelDisplay)&,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)&) const
{
}

void IGESDraw_ToolLabelDisplay::OwnCopy(const Handle(IGESDraw_LabelDisplay)& theFrom,
                                        const Handle(IGESDraw_LabelDisplay)& theTo,
                                        Interface_CopyTool&                  theTC) const
{
  if (theFrom->NbLabels() == 0)
  {
    // Init is not reached on this path, so the type and form have to be set directly.
    theTo->InitTypeAndForm(402, 5); // an entity without labels copies to one
    return;
  }
  // The argument order is that of Init in ReadOwnParams. Views, leaders and displayed entities go
  // through theTC so that the copy refers to their counterparts in the target model; locations and
  // levels need no such mapping.
  theTo->Init(IGESData_ToolHelpers::CopyEntities(theFrom->myViews, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myTextLocations),
              IGESData_ToolHelpers::CopyEntities(theFrom->myLeaders, theTC),
              IGESData_ToolHelpers::CopyValues(theFrom->myLevels),
              IGESData_ToolHelpers::CopyEntities(theFrom->myDisplayed, theTC));
}

void IGESDraw_ToolLabelDisplay::OwnDump(const Handle(IGESDraw_LabelDisplay)& theEnt,
                                        const IGESData_IGESDumper&           theDumper,
                                        const Handle(Message_Messenger)&     theS,
                                        const Standard_Integer               theLevel) const
{
  const Standard_Integer aNb = theEnt->NbLabels();
  theS << "IGESDraw_LabelDisplay" << Message_EndLine;
  theS << "View Entities       : " << Message_EndLine;
  theS << "Text Locations      : " << Message_EndLine;
  theS << "Leader Entities     : " << Message_EndLine;
  theS << "Label Level Numbers : " << Message_EndLine;
  theS << "Displayed Entities  : Count = " << aNb << Message_EndLine;
  if (theLevel > 4)
  {
    // Computed once, because all labels share the entity's location. Level 5 prints the labels
    // with stored locations only; level 6 adds the transformed ones, and only when the location
    // really moves points.
    const Standard_Boolean aMoving = theLevel > 5 && IGESGeom_ToolSupport::IsMoving(theEnt->Location());
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]:" << Message_EndLine;
      theS << "View Entity : ";
      // The referenced entity is dumped at the fixed level 1 instead of theLevel, so a detailed
      // dump of the labels does not expand each view, leader and displayed entity as well.
      theDumper.Dump(theEnt->ViewItem(i), theS, 1, -1);
      theS << Message_EndLine;
      theS << "Text Location in View : ";
      const gp_XYZ aLocation = theEnt->TextLocation(i).XYZ();
      IGESGeom_ToolHelpers::DumpXYZ(theS, aLocation);
      if (aMoving)
      {
        // Transforms changes its argument in place, so it works on a copy and the stored location
        // stays as printed.
        gp_XYZ aMoved = aLocation;
        theEnt->Location().Transforms(aMoved);
        theS << "  Transformed :";
        IGESGeom_ToolHelpers::DumpXYZ(theS, aMoved);
      }
      theS << "  Leader Entity in View : ";
      theDumper.Dump(theEnt->LeaderEntity(i), theS, 1, -1);
      theS << Message_EndLine;
      theS << "Entity Label Level Number : " << theEnt->LabelLevel(i) << "  Displayed Entity : ";
      theDumper.Dump(theEnt->DisplayedEntity(i), theS, 1, -1);
      theS << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
