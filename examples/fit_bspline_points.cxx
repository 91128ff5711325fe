// Reads 3D points (one "x y z" per line, '#' starts a comment) from a text
// file, fits one B-spline curve through them within 1e-4 and prints its
// degree, its number of poles and the largest distance between a point and
// the curve.  Usage: example_fit_bspline_points [file]
#include <AppDef_BSplineCompute.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
  const std::string aPath = argc > 1 ? argv[1] : std::string(QVR_EXAMPLES_DATA_DIR) + "/helix_points.txt";
  std::ifstream     aFile(aPath);
  if (!aFile)
  {
    std::cerr << "cannot read " << aPath << "\n";
    return 1;
  }
  std::vector<gp_Pnt> aPoints;
  std::string         aLine;
  while (std::getline(aFile, aLine))
  {
    if (aLine.empty() || aLine[0] == '#')
      continue;
    std::istringstream aIn(aLine);
    double             x, y, z;
    if (aIn >> x >> y >> z)
      aPoints.push_back(gp_Pnt(x, y, z));
  }
  if (aPoints.size() < 2)
  {
    std::cerr << "need at least two points\n";
    return 1;
  }

  TColgp_Array1OfPnt aP(1, static_cast<int>(aPoints.size()));
  for (size_t i = 0; i < aPoints.size(); ++i)
    aP(static_cast<int>(i) + 1) = aPoints[i];
  const AppDef_MultiLine aML(aP);
  AppDef_BSplineCompute  aFit(aML, 3, 8, 1.0e-4, 1.0e-6);

  const AppParCurves_MultiBSpCurve& aC  = aFit.Value();
  const TColStd_Array1OfReal&       aU  = aFit.Parameters();
  double                            aMax = 0.0;
  for (int i = aU.Lower(); i <= aU.Upper(); ++i)
  {
    gp_Pnt aQ;
    aC.Value(1, aU(i), aQ);
    aMax = std::max(aMax, aQ.Distance(aP(i)));
  }
  std::cout << "points:        " << aPoints.size() << "\n"
            << "approximated:  " << (aFit.IsAllApproximated() ? "yes" : "no") << "\n"
            << "degree:        " << aC.Degree() << "\n"
            << "poles:         " << aC.NbPoles() << "\n"
            << "max error:     " << aMax << "\n";
  return aFit.IsAllApproximated() && aMax <= 1.0e-4 ? 0 : 1;
}
