/*
 * Restores, in a model made by copying part of another, the drawings that the copied entities
 * belonged to. The original model is sorted into one set per drawing; for each set with at least
 * one copied entity, the drawing is built anew unless it was copied itself, then the copies are
 * pointed to the copied views. The copy tool links both steps: rebuilding makes it copy the views,
 * and the relinking afterwards finds them there.
 */
#include <IGESSelect_RebuildDrawings.hxx>

#include <IFSelect_ContextModif.hxx>
#include <IFSelect_PacketList.hxx>
#include <IGESDraw_Drawing.hxx>
#include <IGESDraw_DrawingWithRotation.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <IGESSelect_ViewSorter.hxx>
#include <Interface_CopyTool.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXY.hxx>

#include <type_traits>

IMPLEMENT_STANDARD_RTTI(IGESSelect_RebuildDrawings, IGESSelect_ModelModifier)

namespace
{
// The new drawing of the class of theDrawing (a drawing or a drawing with
// rotation, read through the same accessors), added to theTarget.
template <class Drawing>
void rebuild(const Standard_Handle<Drawing>&            theDrawing,
             const Handle(IGESData_IGESModel)& theTarget,
             Interface_CopyTool&               theTC,
             const Standard_Boolean            theWithAngles)
{
  // With no views the arrays stay null, and a plain drawing is initialised with null lists.
  const Standard_Integer                  aNb = theDrawing->NbViews();
  Handle(IGESDraw_HArray1OfViewKindEntity) aViews;
  Handle(TColgp_HArray1OfXY)               anOrigins;
  Handle(TColStd_HArray1OfReal)            anAngles;
  if (aNb >= 1)
  {
    aViews    = new IGESDraw_HArray1OfViewKindEntity(1, aNb);
    anOrigins = new TColgp_HArray1OfXY(1, aNb);
    if (theWithAngles)
      anAngles = new TColStd_HArray1OfReal(1, aNb);
  }
  for (Standard_Integer k = 1; k <= aNb; ++k)
  {
    // Transferred copies the view if that was not done yet, whereas Search only looks up an
    // existing copy. Each view of the drawing thus gets into the target, even one that shows none
    // of the copied entities.
    const Handle(IGESData_ViewKindEntity) aView =
      Handle(IGESData_ViewKindEntity)::DownCast(theTC.Transferred(theDrawing->ViewItem(k)));
    aViews->SetValue(k, aView);
    theTarget->AddEntity(aView);
    anOrigins->SetValue(k, theDrawing->ViewOrigin(k).XY());
  }
  Interface_EntityIterator anAnnots;
  for (Standard_Integer k = 1; k <= theDrawing->NbAnnotations(); ++k)
  {
    Handle(Standard_Transient) aCopy;
    // Annotations are not copied for the drawing's sake: only those already copied are kept. With
    // 5 annotations of which 2 were copied, the new list has 2 items, which is why they are
    // gathered before the array is sized.
    if (theTC.Search(theDrawing->Annotation(k), aCopy))
      anAnnots.GetOneItem(aCopy);
  }
  Handle(IGESData_HArray1OfIGESEntity) anAnnotList;
  if (anAnnots.NbEntities() >= 1)
  {
    anAnnotList = new IGESData_HArray1OfIGESEntity(1, anAnnots.NbEntities());
    Standard_Integer k = 0;
    for (const Handle(Standard_Transient)& anEnt : anAnnots.Items())
      anAnnotList->SetValue(++k, Handle(IGESData_IGESEntity)::DownCast(anEnt));
  }
  Standard_Handle<Drawing> aNew = new Drawing();
  // The choice is made at compile time, since only the drawing with rotation has OrientationAngle
  // and an Init that takes angles.
  if constexpr (std::is_same<Drawing, IGESDraw_DrawingWithRotation>::value)
  {
    for (Standard_Integer k = 1; k <= aNb; ++k)
      anAngles->SetValue(k, theDrawing->OrientationAngle(k));
    aNew->Init(aViews, anOrigins, anAngles, anAnnotList);
  }
  else
    aNew->Init(aViews, anOrigins, anAnnotList);
  theTarget->AddEntity(aNew);
}
} // namespace

IGESSelect_RebuildDrawings::IGESSelect_RebuildDrawings()
    : IGESSelect_ModelModifier(Standard_True)
{
}

void IGESSelect_RebuildDrawings::Performing(IFSelect_ContextModif&            theCtx,
                                            const Handle(IGESData_IGESModel)& theTarget,
                                            Interface_CopyTool&               theTC) const
{
  // The sets and the copy lookups rest on entities of the original model, so without an IGES
  // original nothing is changed.
  const Handle(IGESData_IGESModel) anOriginal = Handle(IGESData_IGESModel)::DownCast(theCtx.OriginalModel());
  if (anOriginal.IsNull())
    return;
  Handle(IGESSelect_ViewSorter) aSorter = new IGESSelect_ViewSorter();
  // The sorter needs its model and its entities before SortDrawings, and the sets exist only after
  // it.
  aSorter->SetModel(anOriginal);
  aSorter->Add(anOriginal);
  aSorter->SortDrawings(theCtx.OriginalGraph());
  const Handle(IFSelect_PacketList) aSets = aSorter->Sets(Standard_True);
  for (Standard_Integer i = 1; i <= aSets->NbPackets(); ++i)
  {
    Interface_EntityIterator       aCopies;
    const Interface_EntityIterator aPacket = aSets->Entities(i);
    for (const Handle(Standard_Transient)& anEnt : aPacket.Items())
    {
      Handle(Standard_Transient) aCopy;
      // The packet holds original entities; the copy tool gives their counterparts in the target,
      // and those that were not copied drop out.
      if (theTC.Search(anEnt, aCopy))
        aCopies.AddItem(aCopy);
    }
    if (aCopies.NbEntities() == 0)
      continue;
    const Handle(IGESData_IGESEntity) aDrawing = aSorter->SetItem(i, Standard_True);
    // Type 404 is the IGES drawing. A set with another item, or none, is skipped whole, so its
    // copies keep their views.
    if (aDrawing.IsNull() || aDrawing->TypeNumber() != 404)
      continue;
    // A drawing copied itself is already in the target model.
    Handle(Standard_Transient) aDrawingCopy;
    // For a drawing that was copied the rebuilding is skipped, but the relinking below still runs.
    if (!theTC.Search(aDrawing, aDrawingCopy))
    {
      if (const Handle(IGESDraw_Drawing) aPlain = Handle(IGESDraw_Drawing)::DownCast(aDrawing))
        rebuild(aPlain, theTarget, theTC, Standard_False);
      else if (const Handle(IGESDraw_DrawingWithRotation) aRot = Handle(IGESDraw_DrawingWithRotation)::DownCast(aDrawing))
      {
        // Its lists may not be empty: without views, no new drawing.
        if (aRot->NbViews() >= 1)
          rebuild(aRot, theTarget, theTC, Standard_True);
      }
    }
    for (const Handle(Standard_Transient)& aCopy : aCopies.Items())
    {
      const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(aCopy);
      if (anEnt.IsNull() || anEnt->View().IsNull())
        continue;
      Handle(Standard_Transient) aViewCopy;
      // The lookup takes original entities as keys, so it succeeds for a copy that still refers to
      // a view of the original model. When nothing is found, the view is left as it is.
      if (theTC.Search(anEnt->View(), aViewCopy))
        anEnt->InitView(Handle(IGESData_ViewKindEntity)::DownCast(aViewCopy));
    }
  }
}

TCollection_AsciiString IGESSelect_RebuildDrawings::Label() const
{
  return TCollection_AsciiString("Rebuild Drawings (with empty views)");
}
