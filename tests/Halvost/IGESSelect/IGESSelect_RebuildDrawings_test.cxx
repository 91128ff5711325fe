// Drawing rebuilding: the copies are bound by hand in the copy tool, as the
// framework would have made them for a part of the model.
#include "IGESSelect_SelectKit.hxx"

#include <IFSelect_ContextModif.hxx>
#include <IGESDraw.hxx>
#include <IGESDraw_Drawing.hxx>
#include <IGESDraw_DrawingWithRotation.hxx>
#include <IGESDraw_HArray1OfViewKindEntity.hxx>
#include <IGESDraw_View.hxx>
#include <IGESSelect_RebuildDrawings.hxx>
#include <Interface_CopyTool.hxx>
#include <TColgp_HArray1OfXY.hxx>

#include <gtest/gtest.h>

using namespace IGESSelectTest;

namespace
{
struct Models
{
  Handle(IGESData_IGESModel) myOriginal = new IGESData_IGESModel();
  Handle(IGESData_IGESModel) myTarget   = new IGESData_IGESModel();
  // A pointer, because the tool can be made only once the original model holds its entities.
  std::unique_ptr<Interface_CopyTool> myTC;

  explicit Models(std::initializer_list<Ent> theEntities)
  {
    // The protocol of IGESDraw needs Init, so this comes before any use of IGESDraw::Protocol().
    IGESDraw::Init();
    for (const Ent& anEnt : theEntities)
      myOriginal->AddEntity(anEnt);
    myTC.reset(new Interface_CopyTool(myOriginal, IGESDraw::Protocol()));
  }
  // Binding alone does not put the copy in the target, so both are done here. The order of the
  // calls gives the numbers of the copies in the target.
  void bind(const Ent& theOriginal, const Ent& theCopy)
  {
    myTC->Bind(theOriginal, theCopy);
    myTarget->AddEntity(theCopy);
  }
  void perform()
  {
    const Interface_Graph aGraph(myOriginal, IGESDraw::Protocol());
    // The context takes the copy tool as well as the graph of the original model, linking the
    // originals with their copies.
    IFSelect_ContextModif aCtx(aGraph, *myTC);
    Handle(IGESSelect_RebuildDrawings) aModif = new IGESSelect_RebuildDrawings();
    aModif->Perform(aCtx, myTarget, IGESDraw::Protocol(), *myTC);
  }
};

Handle(IGESDraw_View) view()
{
  Handle(IGESDraw_View) aView = new IGESDraw_View();
  // View number 1, scale 1 and no clipping plane on any of the six sides.
  aView->Init(1, 1., nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  return aView;
}
} // namespace

TEST(IGESSelect_RebuildDrawings, RebuildsFromTheCopies)
{
  const Handle(IGESDraw_View) aView = view();
  // aLost is never bound, and so stands for an annotation left out of the part that is copied.
  const Ent                   aLine = typed(110), anAnnot = typed(212), aLost = typed(212);
  aLine->InitView(aView);
  Handle(IGESDraw_HArray1OfViewKindEntity) aViews = new IGESDraw_HArray1OfViewKindEntity(1, 1);
  aViews->SetValue(1, aView);
  Handle(TColgp_HArray1OfXY) anOrigins = new TColgp_HArray1OfXY(1, 1);
  anOrigins->SetValue(1, gp_XY(1., 2.));
  Handle(IGESDraw_Drawing) aDrawing = new IGESDraw_Drawing();
  aDrawing->Init(aViews, anOrigins, list({anAnnot, aLost}));

  Models    m({aView, aLine, anAnnot, aLost, aDrawing});
  const Ent aLineCopy = typed(110), anAnnotCopy = typed(212);
  // The copy still refers to the original view, which has no bound copy; the modifier must
  // redirect it.
  aLineCopy->InitView(aView);
  m.bind(aLine, aLineCopy);
  m.bind(anAnnot, anAnnotCopy);
  m.perform();

  // The target: the two copies, the copy of the view, the new drawing.
  ASSERT_EQ(4, m.myTarget->NbEntities());
  // The two bound copies are numbers 1 and 2, so what the modifier adds starts at 3, the view
  // before the drawing that refers to it.
  const Handle(IGESDraw_View)    aViewCopy = Handle(IGESDraw_View)::DownCast(m.myTarget->Value(3));
  const Handle(IGESDraw_Drawing) aNew      = Handle(IGESDraw_Drawing)::DownCast(m.myTarget->Value(4));
  ASSERT_FALSE(aViewCopy.IsNull());
  ASSERT_FALSE(aNew.IsNull());
  EXPECT_NE(aView.get(), aViewCopy.get());
  ASSERT_EQ(1, aNew->NbViews());
  EXPECT_EQ(aViewCopy.get(), aNew->ViewItem(1).get());
  EXPECT_DOUBLE_EQ(2., aNew->ViewOrigin(1).Y());
  // Two annotations in the original, one in the new drawing: aLost has no copy and is left out.
  ASSERT_EQ(1, aNew->NbAnnotations());
  EXPECT_EQ(anAnnotCopy.get(), aNew->Annotation(1).get());
  // The line copy and the new drawing must share one view copy.
  EXPECT_EQ(aViewCopy.get(), aLineCopy->View().get());
}

TEST(IGESSelect_RebuildDrawings, CopiedDrawingsAreNotDuplicated)
{
  // A drawing copied itself (here one with rotation and no view, which
  // could not be initialised again) gives no new drawing.
  Handle(IGESDraw_DrawingWithRotation) aRot = new IGESDraw_DrawingWithRotation();
  aRot->Init(nullptr, nullptr, nullptr, nullptr);
  Models m({aRot});
  // Binding the drawing itself marks it as already copied.
  m.bind(aRot, new IGESDraw_DrawingWithRotation());
  EXPECT_NO_THROW(m.perform());
  // Only the bound copy is in the target.
  EXPECT_EQ(1, m.myTarget->NbEntities());
  EXPECT_STREQ("Rebuild Drawings (with empty views)", IGESSelect_RebuildDrawings().Label().ToCString());
}
