// Context, nodes, framework, network and patch of the approximation grid.

#include <AdvApp2Var_Context.hxx>
#include <AdvApp2Var_Criterion.hxx>
#include <AdvApp2Var_Framework.hxx>
#include <AdvApp2Var_Network.hxx>
#include <AdvApp2Var_Node.hxx>
#include <AdvApp2Var_Patch.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

namespace
{
// Builds a context for a single 3D subspace, which is why TotalDimension() answers 3 and
// TotalNumberSSP() answers 1 in the tests below. theTol is its inner tolerance, and theFront is
// repeated for the four sides of the domain.
AdvApp2Var_Context oneSurfaceContext(const int theUOrder, const int theVOrder, const int theULimit,
                                     const int theVLimit, const int thePrecision, const double theTol,
                                     const double theFront)
{
  Handle(TColStd_HArray1OfReal) aNull1;
  Handle(TColStd_HArray2OfReal) aNull2;
  Handle(TColStd_HArray1OfReal) aTol   = new TColStd_HArray1OfReal(1, 1, theTol);
  Handle(TColStd_HArray2OfReal) aFront = new TColStd_HArray2OfReal(1, 1, 1, 4, theFront);
  // The counts 0, 0, 1 go with the handles: the 1D and 2D tolerance tables stay null because no
  // such subspace is declared, while the 3D tables hold one row. A change of the counts needs
  // matching tables.
  return AdvApp2Var_Context(2, theUOrder, theVOrder, theULimit, theVLimit, thePrecision, 0, 0, 1, aNull1, aNull1,
                            aTol, aNull2, aNull2, aFront);
}

// The driver's first grid over [0, 1] x [0, 1] with orders 1 and 1.
AdvApp2Var_Framework startFramework()
{
  AdvApp2Var_SequenceOfNode aNodes;
  // Nodes go in row by row, U varying fastest and V rising, the order the framework's node indices
  // rely on. Each node takes orders 1 and 1, like the isos below.
  for (const gp_XY& aUV : {gp_XY(0, 0), gp_XY(1, 0), gp_XY(0, 1), gp_XY(1, 1)})
  {
    aNodes.Append(AdvApp2Var_Node(aUV, 1, 1));
  }
  AdvApp2Var_Strip aVIsos, aUIsos;
  // The argument after the four bounds is the side of the domain: 1 for V = 0, 2 for V = 1, 3 for
  // U = 0 and 4 for U = 1. Position() returns it, and 0 means an inner iso.
  aVIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoV, 0.0, 0.0, 1.0, 0.0, 1.0, 1, 1, 1));
  aVIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoV, 1.0, 0.0, 1.0, 0.0, 1.0, 2, 1, 1));
  aUIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoU, 0.0, 0.0, 1.0, 0.0, 1.0, 3, 1, 1));
  aUIsos.Append(AdvApp2Var_Iso(GeomAbs_IsoU, 1.0, 0.0, 1.0, 0.0, 1.0, 4, 1, 1));
  AdvApp2Var_SequenceOfStrip aVStrips, aUStrips;
  // One strip groups the isos that span the same interval, in rising order of their constant
  // parameter. The uncut square therefore has one V strip and one U strip of two isos.
  aVStrips.Append(aVIsos);
  aUStrips.Append(aUIsos);
  return AdvApp2Var_Framework(aNodes, aVStrips, aUStrips);
}
} // namespace

TEST(AdvApp2Var_Grid, ContextDegreesPointsTablesAndTolerances)
{
  // Orders 2 and 2, limits 15, precision 1: degree 21, 30 + 2 points,
  // 16 bounds, 256 Gauss entries.
  const AdvApp2Var_Context aC = oneSurfaceContext(2, 2, 15, 15, 1, 1e-3, 1e-2);
  EXPECT_EQ(aC.UJacDeg(), 21);
  EXPECT_EQ(aC.URoots()->Length(), 32);
  EXPECT_EQ(aC.UJacMax()->Length(), 16);
  EXPECT_EQ(aC.UGauss()->Length(), 256);
  EXPECT_EQ(aC.TotalDimension(), 3);
  EXPECT_EQ(aC.TotalNumberSSP(), 1);
  // Precision 0, limit 6, order 0: degree 6, 8 + 2 points; a limit below
  // 2 order + 2 is raised for the computation only.
  const AdvApp2Var_Context aC0 = oneSurfaceContext(0, 1, 6, 2, 0, 1e-3, 1e-2);
  EXPECT_EQ(aC0.UJacDeg(), 6);
  EXPECT_EQ(aC0.URoots()->Length(), 10);
  // The V limit 2 is below 2 * 1 + 2 = 4, so the degree is computed from 4, yet VLimit() still
  // reports the 2 that was passed.
  EXPECT_EQ(aC0.VLimit(), 2);
  EXPECT_EQ(aC0.VJacDeg(), 4);

  // Tolerances: orders 1 and 1 give 0.0005 inside and 0.0005 / 5.25 on the
  // frontiers and cuts; orders 0 and 0 keep a tighter frontier.
  const AdvApp2Var_Context aC1 = oneSurfaceContext(1, 1, 8, 8, 1, 1e-3, 1e-2);
  // The inner tolerance is half of the given 1e-3. The given frontier value 1e-2 is looser than
  // 5e-4 / 5.25, about 9.5e-5, so the derived value wins on the four sides.
  EXPECT_DOUBLE_EQ(aC1.IToler()->Value(1), 5e-4);
  for (int j = 1; j <= 4; ++j)
  {
    EXPECT_DOUBLE_EQ(aC1.FToler()->Value(1, j), 5e-4 / 5.25);
    EXPECT_DOUBLE_EQ(aC1.CToler()->Value(1, j), 5e-4 / 5.25);
  }
  const AdvApp2Var_Context aC00 = oneSurfaceContext(0, 0, 8, 8, 1, 1.0, 1e-4);
  EXPECT_DOUBLE_EQ(aC00.IToler()->Value(1), 0.5);
  // Here the derived frontier value would be 0.5 / 3, about 0.167, so the given 1e-4 is tighter
  // and is kept. The cut tolerance ignores the given frontier value and stays at 0.5 / 3.
  EXPECT_DOUBLE_EQ(aC00.FToler()->Value(1, 2), 1e-4);
  EXPECT_DOUBLE_EQ(aC00.CToler()->Value(1, 3), 0.5 / 3.0);

  // A copy shares the arrays.
  const AdvApp2Var_Context aCopy = aC1;
  EXPECT_EQ(aCopy.URoots().get(), aC1.URoots().get());

  struct Bad
  {
    int         order, limit, precision;
    const char* message;
  };
  // The V side keeps order 1 and limit 8, which aC1 accepted. The first row differs from aC1 in
  // its precision alone and the last in its U order alone; the message tells the two kinds of
  // refusal apart.
  for (const Bad& aBad : {Bad{1, 8, -1, "AdvApp2Var_Context"}, Bad{2, 31, 3, "AdvApp2Var_Context : Error in FORTRAN"},
                          Bad{3, 8, 1, "AdvApp2Var_Context : Error in FORTRAN"}})
  {
    try
    {
      oneSurfaceContext(aBad.order, 1, aBad.limit, 8, aBad.precision, 1e-3, 1e-3);
      // Reached when the constructor does not throw, which would otherwise let the case pass
      // unnoticed. The failure is not fatal, so the remaining rows still run.
      ADD_FAILURE() << aBad.message;
    }
    catch (const Standard_ConstructionError& anError)
    {
      EXPECT_STREQ(anError.GetMessageString(), aBad.message);
    }
  }
}

TEST(AdvApp2Var_Grid, NodesShareTheirArrays)
{
  const AdvApp2Var_Node aDefault;
  EXPECT_EQ(aDefault.UOrder(), 2);
  // Order 2 gives derivative indices 0 to 2 in each direction, with the points starting at the
  // origin; index 3 is the first one refused.
  EXPECT_EQ(aDefault.Point(2, 2).Distance(gp_Pnt(0, 0, 0)), 0.0);
  EXPECT_THROW(aDefault.Point(3, 0), Standard_OutOfRange);
  const AdvApp2Var_Node aClamped(-1, 1);
  // The order is reported as given, -1, but the array still has one entry in U, at index 0.
  // Point(0, 1) is thus valid and Point(1, 0) is not.
  EXPECT_EQ(aClamped.UOrder(), -1);
  EXPECT_NO_THROW(aClamped.Point(0, 1));
  EXPECT_THROW(aClamped.Point(1, 0), Standard_OutOfRange);
  AdvApp2Var_Node anOriginal(gp_XY(0.5, 0.25), 1, 2);
  // Copying a node copies handles, not values: what is written through aCopy is read back from
  // anOriginal. Code that needs an independent node can't get it by copying.
  AdvApp2Var_Node aCopy = anOriginal;
  aCopy.SetPoint(1, 2, gp_Pnt(1, 2, 3));
  aCopy.SetError(0, 1, 0.5);
  EXPECT_EQ(anOriginal.Point(1, 2).Distance(gp_Pnt(1, 2, 3)), 0.0);
  EXPECT_EQ(anOriginal.Error(0, 1), 0.5);
}

TEST(AdvApp2Var_Grid, FrameworkCutsKeepTheGridOrderAndTheSides)
{
  AdvApp2Var_Framework aFrame = startFramework();
  aFrame.UpdateInU(0.4);
  ASSERT_EQ(aFrame.NbNodes(), 6);
  // The cut adds one node to each V row, at places 2 and 5, so the indices of the nodes behind
  // them shift. Indices taken before a cut must be looked up again.
  const double anExpected[6][2] = {{0, 0}, {0.4, 0}, {1, 0}, {0, 1}, {0.4, 1}, {1, 1}};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(aFrame.NodeByIndex(i + 1).Coord().X(), anExpected[i][0]);
    EXPECT_EQ(aFrame.NodeByIndex(i + 1).Coord().Y(), anExpected[i][1]);
  }
  // The arguments are the iso's rank, then its strip. V iso 2 (V = 1) in strip 2 (U from 0.4 to 1)
  // runs from node 5 to node 6; U iso 2 (U = 0.4) runs from node 2 to node 5.
  EXPECT_EQ(aFrame.FirstNode(GeomAbs_IsoV, 2, 2), 5);
  EXPECT_EQ(aFrame.LastNode(GeomAbs_IsoV, 2, 2), 6);
  EXPECT_EQ(aFrame.FirstNode(GeomAbs_IsoU, 2, 1), 2);
  EXPECT_EQ(aFrame.LastNode(GeomAbs_IsoU, 2, 1), 5);
  // The new U iso at 0.4 is inside the domain; both pieces of each side V
  // iso keep the side they lie on.
  EXPECT_EQ(aFrame.IsoU(0.4, 0.0, 1.0).Position(), 0);
  EXPECT_EQ(aFrame.IsoU(1.0, 0.0, 1.0).Position(), 4);
  // IsoV takes the U interval first and the constant V last, whereas IsoU takes the constant U
  // first and then the V interval.
  EXPECT_EQ(aFrame.IsoV(0.0, 0.4, 0.0).Position(), 1);
  EXPECT_EQ(aFrame.IsoV(0.4, 1.0, 0.0).Position(), 1);
  EXPECT_EQ(aFrame.IsoV(0.4, 1.0, 1.0).Position(), 2);
  EXPECT_EQ(aFrame.IsoV(0.4, 1.0, 1.0).T0(), 0.4);

  aFrame.UpdateInV(0.5);
  // Three U values times three V values give 9 nodes. The new row V = 0.5 starts right after the
  // three nodes of V = 0, at index 4.
  ASSERT_EQ(aFrame.NbNodes(), 9);
  EXPECT_EQ(aFrame.NodeByIndex(4).Coord().Y(), 0.5);
  EXPECT_EQ(aFrame.NodeByIndex(5).Coord().X(), 0.4);
  EXPECT_EQ(aFrame.IsoU(0.0, 0.5, 1.0).Position(), 3);
  EXPECT_EQ(aFrame.IsoV(0.4, 1.0, 0.5).Position(), 0);
  // Lookups that match nothing answer the last candidate.
  EXPECT_EQ(aFrame.Node(0.3, 0.3).Coord().X(), 1.0);
  EXPECT_EQ(aFrame.Node(0.3, 0.3).Coord().Y(), 1.0);
  // Every iso is new: the first not approximated is the first V iso.
  int            anIsoIndex = 0, aStripIndex = 0;
  AdvApp2Var_Iso anIso;
  EXPECT_TRUE(aFrame.FirstNotApprox(anIsoIndex, aStripIndex, anIso));
  EXPECT_EQ(anIsoIndex, 1);
  EXPECT_EQ(aStripIndex, 1);
  EXPECT_EQ(anIso.Type(), GeomAbs_IsoV);
  EXPECT_THROW(aFrame.UpdateInU(2.0), Standard_OutOfRange);
}

TEST(AdvApp2Var_Grid, NetworkCutsAndSameDegree)
{
  AdvApp2Var_SequenceOfPatch aPatches;
  aPatches.Append(AdvApp2Var_Patch(0.0, 1.0, 0.0, 1.0, 1, 1));
  TColStd_SequenceOfReal aU, aV;
  aU.Append(0.0);
  aU.Append(1.0);
  aV.Append(0.0);
  aV.Append(1.0);
  // The parameter lists must match the patches: two values in each direction bound exactly one
  // patch.
  AdvApp2Var_Network aNet(aPatches, aU, aV);
  aNet.UpdateInU(0.5);
  aNet.UpdateInV(0.25);
  ASSERT_EQ(aNet.NbPatch(), 4);
  // Each row holds U0, U1, V0, V1. Patches follow the same order as nodes, U fastest within a V
  // row.
  const double anExpected[4][4] = {{0, 0.5, 0, 0.25}, {0.5, 1, 0, 0.25}, {0, 0.5, 0.25, 1}, {0.5, 1, 0.25, 1}};
  for (int k = 0; k < 4; ++k)
  {
    const AdvApp2Var_Patch& aP = aNet.ChangePatchByIndex(k + 1);
    EXPECT_EQ(aP.U0(), anExpected[k][0]);
    EXPECT_EQ(aP.U1(), anExpected[k][1]);
    EXPECT_EQ(aP.V0(), anExpected[k][2]);
    EXPECT_EQ(aP.V1(), anExpected[k][3]);
    EXPECT_EQ(aP.UOrder(), 1);
  }
  int anIndex = 0;
  EXPECT_TRUE(aNet.FirstNotApprox(anIndex));
  EXPECT_EQ(anIndex, 1);
  // A cut inside the second U interval leaves 3 x 2 patches, row 1 first.
  aNet.UpdateInU(0.75);
  EXPECT_EQ(aNet.NbPatchInU(), 3);
  // PatchAt takes the U rank, then the V rank. The U intervals are now [0, 0.5], [0.5, 0.75] and
  // [0.75, 1], so the patch at (2, 2) ends at 0.75.
  EXPECT_EQ(aNet.PatchAt(3, 1).U0(), 0.75);
  EXPECT_EQ(aNet.PatchAt(2, 2).U1(), 0.75);
  EXPECT_EQ(aNet.PatchAt(1, 2).V0(), 0.25);
  EXPECT_THROW(aNet.UpdateInU(3.0), Standard_OutOfRange);

  // SameDegree starts from 2 iu + 2 and 2 iv + 2.
  int ncfu = 0, ncfv = 0;
  // No patch is approximated yet, so the starting counts stand: 2 * 1 + 2 = 4 and 2 * 2 + 2 = 6.
  // They are returned and also written into the patches.
  aNet.SameDegree(1, 2, ncfu, ncfv);
  EXPECT_EQ(ncfu, 4);
  EXPECT_EQ(ncfv, 6);
  EXPECT_EQ(aNet.PatchAt(1, 1).NbCoeffInU(), 4);
}

namespace
{
// Criterion with a fixed verdict: it never looks at the patch, so CutSense can be tested without
// an approximation. The type passed in selects the rule that CutSense follows.
class AlwaysCriterion : public AdvApp2Var_Criterion
{
public:
  AlwaysCriterion(const bool theSatisfied, const AdvApp2Var_CriterionType theType)
      : mySatisfied(theSatisfied)
  {
    // These members belong to the base class, so they are assigned in the body; a derived
    // constructor can't name them in its initializer list.
    myMaxValue  = 0.0;
    myType      = theType;
    myPartition = AdvApp2Var_LocalCut;
  }
  void             Value(AdvApp2Var_Patch&, const AdvApp2Var_Context&) const override {}
  Standard_Boolean IsSatisfied(const AdvApp2Var_Patch&) const override { return mySatisfied; }

private:
  bool mySatisfied;
};
} // namespace

TEST(AdvApp2Var_Grid, PatchCountsCutSenseAndRefusals)
{
  AdvApp2Var_Patch aPatch(0.0, 1.0, 0.0, 1.0, 1, 1);
  // Counts can grow but not shrink, and each direction is treated separately: (5, 4) followed by
  // (3, 9) leaves 5 and 9.
  aPatch.ChangeNbCoeff(5, 4);
  aPatch.ChangeNbCoeff(3, 9);
  EXPECT_EQ(aPatch.NbCoeffInU(), 5);
  EXPECT_EQ(aPatch.NbCoeffInV(), 9);
  aPatch.OverwriteApprox();
  EXPECT_FALSE(aPatch.IsApproximated());
  // Not approximated, stored cut sense 0: a tolerance-first criterion
  // answers the stored sense; a criterion alone answers by its verdict.
  EXPECT_EQ(aPatch.CutSense(AlwaysCriterion(false, AdvApp2Var_ToleranceAndCriterion), 2), 0);
  EXPECT_EQ(aPatch.CutSense(AlwaysCriterion(true, AdvApp2Var_CriterionAlone), 2), 0);
  // An unsatisfied criterion returns the 2 passed as second argument, while 0 above means no cut.
  EXPECT_EQ(aPatch.CutSense(AlwaysCriterion(false, AdvApp2Var_CriterionAlone), 2), 2);

  const AdvApp2Var_Context aC = oneSurfaceContext(1, 1, 8, 8, 1, 1e-3, 1e-3);
  try
  {
    // The context has one subspace, so index 2 is refused even though the patch holds no
    // approximation.
    aPatch.Poles(2, aC);
    ADD_FAILURE();
  }
  catch (const Standard_ConstructionError& anError)
  {
    EXPECT_STREQ(anError.GetMessageString(), "AdvApp2Var_Patch::Poles :  SSPIndex out of range");
  }
  EXPECT_THROW(aPatch.Coefficients(2, aC), Standard_ConstructionError);
}
