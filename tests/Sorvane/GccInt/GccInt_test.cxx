// The family of bisecting loci.
#include <GccInt_BCirc.hxx>
#include <GccInt_BElips.hxx>
#include <GccInt_BHyper.hxx>
#include <GccInt_BLine.hxx>
#include <GccInt_BParab.hxx>
#include <GccInt_BPoint.hxx>

#include <Standard_NotImplemented.hxx>

#include <gtest/gtest.h>

// Builds one locus of each kind and checks that it answers the accessor of its own kind and throws
// Standard_NotImplemented from the other five. The position in the array, the value of the kind
// and the number given to probe must agree, so a new kind has to be added in all three places.
TEST(GccInt, EachLocusAnswersOnlyItsKind)
{
  const gp_Ax2d                   ax(gp_Pnt2d(1.0, 2.0), gp_Dir2d(0.0, 1.0));
  const Handle_GccInt_Bisec       loci[] = {new GccInt_BLine(gp_Lin2d(ax)),
                                            new GccInt_BCirc(gp_Circ2d(ax, 2.0)),
                                            new GccInt_BElips(gp_Elips2d(ax, 3.0, 2.0)),
                                            new GccInt_BParab(gp_Parab2d(ax, 1.5)),
                                            new GccInt_BHyper(gp_Hypr2d(ax, 1.0, 2.0)),
                                            new GccInt_BPoint(gp_Pnt2d(4.0, 5.0))};
  for (int k = 0; k < 6; ++k)
  {
    const Handle_GccInt_Bisec& b = loci[k];
    EXPECT_EQ(b->ArcType(), static_cast<GccInt_IType>(k));
    const auto probe = [&](int kind, auto call) {
      // For k = 2 only Ellipse() may return; the other five calls must throw.
      if (kind == k)
        EXPECT_NO_THROW(call());
      else
        EXPECT_THROW(call(), Standard_NotImplemented);
    };
    probe(0, [&] { return b->Line(); });
    probe(1, [&] { return b->Circle(); });
    probe(2, [&] { return b->Ellipse(); });
    probe(3, [&] { return b->Parabola(); });
    probe(4, [&] { return b->Hyperbola(); });
    probe(5, [&] { return b->Point(); });
  }
  EXPECT_DOUBLE_EQ(loci[0]->Line().Location().Y(), 2.0);
  EXPECT_DOUBLE_EQ(loci[3]->Parabola().Focal(), 1.5);
  EXPECT_DOUBLE_EQ(loci[5]->Point().X(), 4.0);

  // An ellipse is not a circle, so the first cast gives null, while the cast to the base class
  // keeps the very same object.
  EXPECT_TRUE(Handle_GccInt_BCirc::DownCast(loci[2]).IsNull());
  EXPECT_EQ(Handle_GccInt_Bisec::DownCast(loci[2]).get(), loci[2].get());
  EXPECT_STREQ(loci[4]->DynamicType()->Name(), "GccInt_BHyper");
  EXPECT_TRUE(loci[4]->IsKind(STANDARD_TYPE(GccInt_Bisec)));
}
