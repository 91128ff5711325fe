/*
 * Prints the result of a finished continuity analysis between two curves or two surfaces as text.
 * Each Dump first handles a failed analysis, printing its cause and stopping there. Otherwise
 * statusLine reports the continuity reached, and a second switch prints the measures that belong
 * to the order asked for. ContinuityStatus selects the case in both switches, so a new order has
 * to be added to each of them.
 */
#include <LocalAnalysis.hxx>

#include <LocalAnalysis_CurveContinuity.hxx>
#include <LocalAnalysis_SurfaceContinuity.hxx>

#include <ostream>

namespace
{
void line(std::ostream& theOS, const char* theText)
{
  theOS << theText << std::endl;
}

void value(std::ostream& theOS, const char* theLabel, const double theValue)
{
  theOS << theLabel << theValue << std::endl;
}

// The status line, common to curves and surfaces.
template <class Analysis>
void statusLine(const Analysis& theA, std::ostream& theOS)
{
  // ContinuityStatus names the order examined, not the one reached; the Is... tests decide the
  // latter. In each case they run from the strongest to the weakest, so the first that holds is
  // printed.
  switch (theA.ContinuityStatus())
  {
    case GeomAbs_C0:
      line(theOS, theA.IsC0() ? " Continuity Status : C0 " : " Continuity Status : No C0 ");
      break;
    case GeomAbs_G1:
      // Position continuity is tested by IsC0 in both families but printed as G0 when a geometric
      // order was asked for.
      line(theOS, theA.IsG1()   ? " Continuity Status : G1 "
                  : theA.IsC0() ? " Continuity Status : G0 "
                                : " Continuity Status : NoG0 ");
      break;
    case GeomAbs_C1:
      line(theOS, theA.IsC1()   ? " Continuity Status : C1 "
                  : theA.IsC0() ? " Continuity Status : C0 "
                                : " Continuity Status : NoC0 ");
      break;
    case GeomAbs_G2:
      line(theOS, theA.IsG2()   ? " Continuity Status : G2 "
                  : theA.IsG1() ? " Continuity Status : G1 "
                  : theA.IsC0() ? " Continuity Status : G0 "
                                : " Continuity Status : NoG0 ");
      break;
    case GeomAbs_C2:
      // With C2 asked for, a joint that fails IsC2 but passes IsC1 prints C1. The geometric orders
      // G1 and G2 are not tried here.
      line(theOS, theA.IsC2()   ? " Continuity Status : C2 "
                  : theA.IsC1() ? " Continuity Status : C1 "
                  : theA.IsC0() ? " Continuity Status : C0 "
                                : " Continuity Status : NoC0 ");
      break;
    // Other orders print no status line.
    default:
      break;
  }
}
} // namespace

void LocalAnalysis::Dump(const LocalAnalysis_SurfaceContinuity& surfconti, std::ostream& o)
{
  // The error is read only when the analysis is not done, and the measures only when it is.
  if (!surfconti.IsDone())
  {
    line(o, "Problem in the computation ");
    switch (surfconti.StatusError())
    {
      case LocalAnalysis_FirstDerivativeIsNull:
        line(o, "one of the first derivatives is null");
        break;
      case LocalAnalysis_SecondDerivativeIsNull:
        line(o, "one of the  second derivatives is null");
        break;
      case LocalAnalysis_NormalIsUndefined:
        line(o, "one (or both) normal is undefined");
        break;
      case LocalAnalysis_CurvatureIsUndefined:
        line(o, "one of the mean curvatures is undefined");
        break;
      // Any other error leaves just the general message printed above.
      default:
        break;
    }
    return;
  }
  statusLine(surfconti, o);
  // The measures are printed whether or not the continuity holds, so the reader can see how far
  // off a failed one is.
  switch (surfconti.ContinuityStatus())
  {
    case GeomAbs_C0:
      value(o, " C0Value = ", surfconti.C0Value());
      break;
    case GeomAbs_G1:
      // G0 and C0 are the same measure, so C0Value serves under either label.
      value(o, " G0Value = ", surfconti.C0Value());
      value(o, " G1Angle = ", surfconti.G1Angle());
      line(o, "");
      break;
    case GeomAbs_C1:
      value(o, " C0Value = ", surfconti.C0Value());
      // Parametric orders are measured separately along U and V, each by an angle and a ratio; the
      // geometric ones use a single angle between the surfaces.
      value(o, " C1UAngle = ", surfconti.C1UAngle());
      value(o, " C1URatio = ", surfconti.C1URatio());
      value(o, " C1VAngle = ", surfconti.C1VAngle());
      value(o, " C1VRatio = ", surfconti.C1VRatio());
      break;
    case GeomAbs_G2:
      value(o, " G0Value = ", surfconti.C0Value());
      // The same G1Angle as in the G1 case, under another label; a program that parses the output
      // must know both.
      value(o, " G1Value = ", surfconti.G1Angle());
      value(o, " G2CurvatureGap = ", surfconti.G2CurvatureGap());
      break;
    case GeomAbs_C2:
      // All angles come before all ratios here, whereas the C1 case groups them by direction.
      value(o, " C0Value = ", surfconti.C0Value());
      value(o, " C1UAngle = ", surfconti.C1UAngle());
      value(o, " C1VAngle = ", surfconti.C1VAngle());
      value(o, " C2UAngle = ", surfconti.C2UAngle());
      value(o, " C2VAngle = ", surfconti.C2VAngle());
      value(o, " C1URatio = ", surfconti.C1URatio());
      value(o, " C1VRatio = ", surfconti.C1VRatio());
      value(o, " C2URatio = ", surfconti.C2URatio());
      value(o, " C2VRatio = ", surfconti.C2VRatio());
      break;
    default:
      break;
  }
}

void LocalAnalysis::Dump(const LocalAnalysis_CurveContinuity& curvconti, std::ostream& o)
{
  if (!curvconti.IsDone())
  {
    line(o, "Problem in the computation ");
    // Curves have a tangent error where surfaces have a curvature error; the messages of the two
    // functions are therefore kept apart.
    switch (curvconti.StatusError())
    {
      case LocalAnalysis_FirstDerivativeIsNull:
        line(o, "one (or both) first derivative is null");
        break;
      case LocalAnalysis_SecondDerivativeIsNull:
        line(o, "one (or both) second derivative is null");
        break;
      case LocalAnalysis_TangentIsUndefined:
        line(o, "one (or both) tangent is undefined ");
        break;
      case LocalAnalysis_NormalIsUndefined:
        line(o, "one (or both) normal is undefined");
        break;
      default:
        break;
    }
    return;
  }
  // Works for both analysis classes because the template needs only ContinuityStatus and the Is...
  // tests.
  statusLine(curvconti, o);
  switch (curvconti.ContinuityStatus())
  {
    case GeomAbs_C0:
      value(o, " C0Value = ", curvconti.C0Value());
      break;
    case GeomAbs_G1:
      value(o, " G0Value = ", curvconti.C0Value());
      value(o, " G1Angle = ", curvconti.G1Angle());
      break;
    case GeomAbs_C1:
      value(o, " C0Value = ", curvconti.C0Value());
      value(o, " C1Angle = ", curvconti.C1Angle());
      value(o, " C1Ratio = ", curvconti.C1Ratio());
      break;
    case GeomAbs_G2:
      value(o, " G0Value = ", curvconti.C0Value());
      // Unlike the surface version, the curve version uses the label G1Angle for both G1 and G2.
      value(o, " G1Angle = ", curvconti.G1Angle());
      value(o, " G2Angle = ", curvconti.G2Angle());
      // For curves, G2 is described by an angle and a curvature variation; for surfaces, by a
      // curvature gap alone.
      value(o, " Relative curvature variation = ", curvconti.G2CurvatureVariation());
      break;
    case GeomAbs_C2:
      value(o, " C0Value = ", curvconti.C0Value());
      value(o, " C1Angle = ", curvconti.C1Angle());
      value(o, " C2Angle = ", curvconti.C2Angle());
      value(o, " C1Ratio = ", curvconti.C1Ratio());
      value(o, " C2Ratio = ", curvconti.C2Ratio());
      break;
    default:
      break;
  }
}
