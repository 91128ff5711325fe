// The area element of a B-spline surface at the nodes of cells, from its
// poles.  A side of a cell (its range along one parameter) is given by the
// number of its span's first pole, its half length, and the basis functions
// and their derivatives at its 7 nodes and its ends; a cell's sums take the
// poles of its patch summed along one parameter at each of its nodes, then
// along the other at each of its nodes.
#ifndef BRepGProp_SplineCells_HeaderFile
#define BRepGProp_SplineCells_HeaderFile

#include <BRepGProp_Cells.hxx>
#include <BRepGProp_SplineNet.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

class BRepGProp_SplineCells
{
  typedef BRepGProp_Cells C;

public:
  DEFINE_STANDARD_ALLOC

  explicit BRepGProp_SplineCells(const Geom_BSplineSurface& theS) : myNet(theS)
  {
    myPatch.resize(static_cast<std::size_t>((myNet.Dirs[0].Degree + 1) * (myNet.Dirs[1].Degree + 1) * 4));
  }

  // The reals of a side along u (theIsU) or v.
  std::size_t SideRoom(const bool theIsU) const
  {
    return static_cast<std::size_t>(2 * C::SideNodes * (myNet.Dirs[theIsU ? 0 : 1].Degree + 1) + 2);
  }

  // The side [theA, theB] along u (theIsU) or v into theOut (SideRoom()
  // reals).
  void Side(const bool theIsU, const double theA, const double theB, double* theOut) const
  {
    const BRepGProp_SplineNet::Dir& aD    = myNet.Dirs[theIsU ? 0 : 1];
    const int             p     = aD.Degree;
    const double          aHalf = 0.5 * (theB - theA);
    double                aMid  = 0.5 * (theA + theB);
    const int             j     = aD.Span(aMid);
    theOut[0]                   = static_cast<double>(j - p);
    theOut[1]                   = aHalf;
    for (int k = 0; k < C::SideNodes; ++k)
      aD.Basis(aMid + aHalf * (k < C::NbNodes ? C::X[k] : (k == C::NbNodes ? -1.0 : 1.0)), j,
               theOut + 2 + 2 * k * (p + 1));
  }

  // The sums over the cell of the sides theU and theV into theSums (all
  // but Q[1][0]), and whether it folds.
  Standard_EXPORT void Rules(const double* theU, const double* theV, C::Sums& theSums);

private:
  // Rules() with theF the side summed first (u, or v where isV), of
  // degree P, and theS the other, of degree Q (-1: those of the net).
  template <int P, int Q, bool Rat>
  void rules(const double* theF, const double* theS, const bool isV, C::Sums& theSums);

  BRepGProp_SplineNet myNet;
  std::vector<double> myPatch;                   // the poles of the cell's patch
  int                 myPatchKey[3] = {-1, -1, -1}; // its first poles and order
};

#endif
