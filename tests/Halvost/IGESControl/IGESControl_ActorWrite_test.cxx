// The write actor: what it recognises, and what each start object and
// transfer mode gives in the binder.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IGESControl_ActorWrite.hxx>
#include <IGESData.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESGeom_Line.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientMapper.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

namespace
{
// Counts the calls of the framework's processing operations.
class Spy : public XSAlgo_AlgoContainer
{
public:
  mutable int prepared = 0, processed = 0, merged = 0;
  void        PrepareForTransfer() const override { ++prepared; }
  TopoDS_Shape ProcessShape(const TopoDS_Shape& theShape, const Standard_Real, const Standard_Real,
                            const Standard_CString theResource, const Standard_CString theSequence,
                            Handle(Standard_Transient)& theInfo, const Handle(Message_ProgressIndicator)&) const override
  {
    ++processed;
    EXPECT_STREQ(theResource, "write.iges.resource.name");
    EXPECT_STREQ(theSequence, "write.iges.sequence");
    theInfo = new Geom_CartesianPoint(gp_Pnt());
    return theShape;
  }
  using XSAlgo_AlgoContainer::MergeTransferInfo;
  void MergeTransferInfo(const Handle(Transfer_FinderProcess)&, const Handle(Standard_Transient)& theInfo) const override
  {
    ++merged;
    EXPECT_FALSE(theInfo.IsNull()); // the information of the processing
  }
};

struct Fixture
{
  Standard_Handle<Spy>           spy = new Spy;
  Handle(IGESControl_ActorWrite) actor = new IGESControl_ActorWrite;
  Handle(Transfer_FinderProcess) process = new Transfer_FinderProcess;

  Fixture()
  {
    IGESData::Init();
    XSAlgo::Init();
    XSAlgo::SetAlgoContainer(spy);
    // A model in millimetres.
    const Handle(IGESData_IGESModel) aModel   = new IGESData_IGESModel;
    IGESData_GlobalSection           aSection = aModel->GlobalSection();
    aSection.SetUnitFlag(2);
    aModel->SetGlobalSection(aSection);
    process->SetModel(aModel);
  }
  ~Fixture() { XSAlgo::SetAlgoContainer(new XSAlgo_AlgoContainer); }

  Handle(IGESData_IGESEntity) entity(const Handle(Transfer_Finder)& theStart)
  {
    const Handle(Transfer_SimpleBinderOfTransient) aBinder =
      Handle(Transfer_SimpleBinderOfTransient)::DownCast(actor->Transfer(theStart, process));
    return aBinder.IsNull() ? Handle(IGESData_IGESEntity)() : Handle(IGESData_IGESEntity)::DownCast(aBinder->Result());
  }
};

TopoDS_Shape square()
{
  return BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Ax3()), 0.0, 1.0, 0.0, 1.0, 1e-7).Face();
}
} // namespace

TEST(IGESControl_ActorWrite, RecognisesShapesCurvesAndSurfaces)
{
  Fixture aF;
  EXPECT_STREQ(aF.actor->DynamicType()->Name(), "IGESControl_ActorWrite");
  EXPECT_EQ(aF.actor->ModeTrans(), 0);
  struct Case
  {
    Handle(Transfer_Finder) start;
    bool                    recognised;
  };
  const Case aCases[] = {
    {new TransferBRep_ShapeMapper(TopoDS_Shape()), true},
    {new TransferBRep_ShapeMapper(square()), true},
    {new Transfer_TransientMapper(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0))), true},
    {new Transfer_TransientMapper(new Geom_SphericalSurface(gp_Ax3(), 1.0)), true},
    {new Transfer_TransientMapper(new Geom_CartesianPoint(gp_Pnt())), false},
    {new Transfer_TransientMapper(Handle(Standard_Transient)()), false},
  };
  for (const int aMode : {0, 1, 2})
  {
    aF.actor->ModeTrans() = aMode;
    for (size_t i = 0; i < sizeof(aCases) / sizeof(aCases[0]); ++i)
      EXPECT_EQ(aF.actor->Recognize(aCases[i].start), aCases[i].recognised) << "case " << i << " mode " << aMode;
  }
  // Neither the point nor the null transient makes anything.
  aF.actor->ModeTrans() = 0;
  EXPECT_TRUE(aF.entity(aCases[4].start).IsNull());
  EXPECT_TRUE(aF.entity(aCases[5].start).IsNull());
}

// A curve over its whole range: a line trimmed to [2, 5] along +X from the
// origin is the segment from (2, 0, 0) to (5, 0, 0); a sphere is written.
TEST(IGESControl_ActorWrite, CurvesAndSurfaces)
{
  Fixture                          aF;
  const Handle(Geom_TrimmedCurve)  aCurve = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)), 2.0, 5.0);
  const Handle(IGESGeom_Line)      aLine  = Handle(IGESGeom_Line)::DownCast(aF.entity(new Transfer_TransientMapper(aCurve)));
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_NEAR(aLine->StartPoint().Distance(gp_Pnt(2, 0, 0)), 0.0, 1e-12);
  EXPECT_NEAR(aLine->EndPoint().Distance(gp_Pnt(5, 0, 0)), 0.0, 1e-12);
  EXPECT_FALSE(aF.entity(new Transfer_TransientMapper(new Geom_SphericalSurface(gp_Ax3(), 2.0))).IsNull());
  // Geometry runs no shape processing and no merge.
  EXPECT_EQ(aF.spy->processed, 0);
  EXPECT_EQ(aF.spy->merged, 0);
  EXPECT_EQ(aF.spy->prepared, 2);
}

// Shapes in the two modes, with the processing and the merge around the
// translation; other modes and a model of no IGES kind give nothing, after
// the preparation.
TEST(IGESControl_ActorWrite, ShapesByMode)
{
  Fixture                                aF;
  const Handle(TransferBRep_ShapeMapper) aFace = new TransferBRep_ShapeMapper(square());

  const Handle(IGESData_IGESEntity) aFaces = aF.entity(aFace);
  ASSERT_FALSE(aFaces.IsNull());
  EXPECT_LT(aFaces->TypeNumber(), 500); // faces mode: surfaces, no topology entity
  aF.actor->ModeTrans() = 1;
  const Handle(IGESData_IGESEntity) aBRep = aF.entity(aFace);
  ASSERT_FALSE(aBRep.IsNull());
  EXPECT_GE(aBRep->TypeNumber(), 500); // face, shell or solid entities
  EXPECT_LE(aBRep->TypeNumber(), 514);
  EXPECT_EQ(aF.spy->processed, 2);
  EXPECT_EQ(aF.spy->merged, 2);

  // A null shape: nothing processed, nothing merged.
  EXPECT_TRUE(aF.entity(new TransferBRep_ShapeMapper(TopoDS_Shape())).IsNull());
  EXPECT_EQ(aF.spy->processed, 2);
  EXPECT_EQ(aF.spy->merged, 2);

  const int aPrepared = aF.spy->prepared;
  const Handle(Transfer_Finder) aCurve =
    new Transfer_TransientMapper(new Geom_Line(gp_Pnt(), gp_Dir(1, 0, 0)));
  for (const int aMode : {-1, 2})
  {
    aF.actor->ModeTrans() = aMode;
    EXPECT_TRUE(aF.entity(aFace).IsNull());
    EXPECT_TRUE(aF.entity(aCurve).IsNull());
  }
  aF.actor->ModeTrans() = 0;
  aF.process->SetModel(nullptr);
  EXPECT_TRUE(aF.entity(aFace).IsNull());
  EXPECT_TRUE(aF.entity(aCurve).IsNull());
  EXPECT_EQ(aF.spy->prepared, aPrepared + 6);
  EXPECT_EQ(aF.spy->processed, 2);
}
