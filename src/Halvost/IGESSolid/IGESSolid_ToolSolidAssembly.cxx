/*
 * Handles a solid assembly, a list of items in which item i is placed by transformation matrix i.
 * In the file the count comes first, then all items, then all matrices, so reading and writing
 * each need two loops over the same count. Both lists share one index range from 1 to the count,
 * and the other methods rely on that pairing. The form number tells whether the assembly contains
 * B-rep solids; since it is not a parameter, it is carried past Init by hand when reading and
 * copying.
 */
#include <IGESSolid_ToolSolidAssembly.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolHelpers.hxx>
#include <IGESSolid_ToolValues.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_EntityIterator.hxx>

typedef IGESSolid_ToolValues Values;

void IGESSolid_ToolSolidAssembly::ReadOwnParams(const Handle(IGESSolid_SolidAssembly)& theEnt,
                                                const Handle(IGESData_IGESReaderData)& theIR,
                                                IGESData_ParamReader&                  thePR) const
{
  // Has to be taken before Init, which changes the form number.
  const Standard_Integer aForm = theEnt->FormNumber();
  Standard_Integer       aNb   = 0;
  Values::ReadListCount(thePR, "Number of Items", "Number of Items : Not Positive", aNb, 2);

  Handle(IGESData_HArray1OfIGESEntity)           anItems;
  Handle(IGESGeom_HArray1OfTransformationMatrix) aMatrices;
  if (aNb > 0)
  {
    anItems   = new IGESData_HArray1OfIGESEntity(1, aNb);
    aMatrices = new IGESGeom_HArray1OfTransformationMatrix(1, aNb);
    // The items must be used up completely before the first matrix is read. For two items the
    // values after the count are item 1, item 2, matrix 1, matrix 2; a single loop reading pairs
    // would take item 2 for a matrix.
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      Handle(IGESData_IGESEntity) anItem;
      // An item that cannot be read leaves its slot null instead of shortening the list, so later
      // items keep the index of their matrix.
      if (thePR.ReadEntity(theIR, thePR.Current(), "Solid assembly items", anItem))
        anItems->SetValue(i, anItem);
    }
    for (Standard_Integer i = 1; i <= aNb; ++i)
      aMatrices->SetValue(i,
                          Values::ReadNamedRef<IGESGeom_TransformationMatrix>(thePR, theIR, "Matrices", Standard_True));
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  // Without a positive count no arrays exist. The directory entry has been checked by then, but
  // Init and the form restoration are skipped.
  if (anItems.IsNull())
    return;
  theEnt->Init(anItems, aMatrices);
  // Init gives form 0: the B-rep form of the directory entry is kept.
  IGESSolid_ToolHelpers::RestoreForm(aForm, 0, 1,
                                     [&](const Standard_Integer theForm) { theEnt->SetBrep(theForm == 1); });
}

void IGESSolid_ToolSolidAssembly::WriteOwnParams(const Handle(IGESSolid_SolidAssembly)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  const Standard_Integer aNb = theEnt->NbItems();
  theIW.Send(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->Item(i));
  // A second loop keeps the file layout that ReadOwnParams expects, with no matrix sent until the
  // last item is out.
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIW.Send(theEnt->TransfMatrix(i));
}

void IGESSolid_ToolSolidAssembly::OwnShared(const Handle(IGESSolid_SolidAssembly)& theEnt,
                                            Interface_EntityIterator&              theIter) const
{
  const Standard_Integer aNb = theEnt->NbItems();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIter.GetOneItem(theEnt->Item(i));
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theIter.GetOneItem(theEnt->TransfMatrix(i));
}

// Accepts type 184 with forms 0 to 1, the same bounds as in RestoreForm, and requires use flag 2.
// A new form would have to be added in both places.
IGESData_DirChecker IGESSolid_ToolSolidAssembly::DirChecker(const Handle(IGESSolid_SolidAssembly)&) const
{
  IGESData_DirChecker aDC = Values::Checker(184, 0, 1);
  aDC.GraphicsIgnored(1);
  aDC.UseFlagRequired(2);
  return aDC;
}

void IGESSolid_ToolSolidAssembly::OwnCheck(const Handle(IGESSolid_SolidAssembly)&,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)&) const
{}

void IGESSolid_ToolSolidAssembly::OwnCopy(const Handle(IGESSolid_SolidAssembly)& theFrom,
                                          const Handle(IGESSolid_SolidAssembly)& theTo,
                                          Interface_CopyTool&                    theTC) const
{
  const Standard_Integer                         aNb = theFrom->NbItems();
  Handle(IGESData_HArray1OfIGESEntity)           anItems;
  Handle(IGESGeom_HArray1OfTransformationMatrix) aMatrices;
  // For an empty assembly both handles stay null and are passed to Init like that, unlike in
  // reading, where Init is not reached.
  if (aNb > 0)
  {
    anItems   = new IGESData_HArray1OfIGESEntity(1, aNb);
    aMatrices = new IGESGeom_HArray1OfTransformationMatrix(1, aNb);
    // One loop is enough here because nothing is taken from a sequential file; both arrays are
    // filled by index.
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      anItems->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Item(i), theTC));
      aMatrices->SetValue(
        i, IGESData_ToolHelpers::CopyEntity<IGESGeom_TransformationMatrix>(theFrom->TransfMatrix(i), theTC));
    }
  }
  theTo->Init(anItems, aMatrices);
  // Must come after Init, which would otherwise set the form back to 0 and lose the B-rep state of
  // the source.
  theTo->SetBrep(theFrom->HasBrep());
}

void IGESSolid_ToolSolidAssembly::OwnDump(const Handle(IGESSolid_SolidAssembly)& theEnt,
                                          const IGESData_IGESDumper&             theDumper,
                                          const Handle(Message_Messenger)&       theS,
                                          const Standard_Integer                 theLevel) const
{
  const Standard_Integer aNb = theEnt->NbItems();
  theS << "IGESSolid_SolidAssembly" << Message_EndLine;
  theS << "Items : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, aNb,
                                       [&](const Standard_Integer i) { return theEnt->Item(i); });
  theS << Message_EndLine;
  theS << "Matrices : ";
  // The matrix handle is converted to the general entity handle, so that this list is dumped
  // through the same kind of callback result as a list of plain entities.
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, theLevel, aNb, [&](const Standard_Integer i) {
    return Handle(IGESData_IGESEntity)(theEnt->TransfMatrix(i));
  });
  theS << Message_EndLine;
}
