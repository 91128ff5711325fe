// Measures shared by the curve and the surface continuity analyses: angles
// folded so that opposite directions count as aligned, and the length ratios
// of two derivatives taken smaller over larger.
#ifndef LocalAnalysis_Measure_HeaderFile
#define LocalAnalysis_Measure_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <gp_Vec.hxx>

#include <cmath>

class LocalAnalysis_Measure
{
public:
  //! The order of derivation that an analysis of the order Order needs;
  //! -1 for the orders that are not analysed.
  static int DerivativeOrder(const GeomAbs_Shape theOrder) noexcept
  {
    switch (theOrder)
    {
      case GeomAbs_C0:
        return 0;
      case GeomAbs_G1:
      case GeomAbs_C1:
        return 1;
      case GeomAbs_G2:
      case GeomAbs_C2:
        return 2;
      default:
        return -1;
    }
  }

  //! An angle of [0, pi] folded into [0, pi/2].
  static double Fold(const double theAngle) noexcept { return theAngle > M_PI / 2 ? M_PI - theAngle : theAngle; }

  //! The first-order ratio |V2| / |V1| when |V1| >= |V2|, else |V1| / |V2|;
  //! the second-order ratio of W1 and W2 in the order set by V1 and V2.
  static void Ratios(const gp_Vec& theV1, const gp_Vec& theV2, const gp_Vec& theW1, const gp_Vec& theW2,
                     double& theRatio1, double& theRatio2) noexcept
  {
    const double aV1 = theV1.Magnitude(), aV2 = theV2.Magnitude();
    const double aW1 = theW1.Magnitude(), aW2 = theW2.Magnitude();
    if (aV1 >= aV2)
    {
      theRatio1 = aV2 / aV1;
      theRatio2 = aW2 / aW1;
    }
    else
    {
      theRatio1 = aV1 / aV2;
      theRatio2 = aW1 / aW2;
    }
  }

  static double Ratio(const gp_Vec& theV1, const gp_Vec& theV2) noexcept
  {
    const double aV1 = theV1.Magnitude(), aV2 = theV2.Magnitude();
    return aV1 >= aV2 ? aV2 / aV1 : aV1 / aV2;
  }
};

#endif
