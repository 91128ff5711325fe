// Points of a B-spline surface at many parameters, for the sampling and the
// polyhedron of the curve/surface intersection.  The basis functions of
// each parameter of a direction are computed once (Bases), and a point is
// the sum over the (p + 1) x (q + 1) poles of its span, homogeneous for a
// rational surface: no span cache is built or searched for each point.
//
// The surface is the B-spline behind an adaptor of type
// GeomAbs_BSplineSurface, taken when it is neither periodic nor broken by an
// inner knot of multiplicity above the degree, and when its points at the
// corners and the middle of the adaptor's domain agree with the adaptor's
// own (within 1e-9 of the size of the poles' box): IsDone tells.  The
// values agree with the adaptor's within rounding; a parameter outside the
// knot range is evaluated on the end span.
#ifndef IntCurveSurface_SurfaceGrid_HeaderFile
#define IntCurveSurface_SurfaceGrid_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Bnd_Box.hxx>
#include <Standard_BlockDeleter.hxx>
#include <gp_Pnt.hxx>

#include <memory>
#include <vector>

class IntCurveSurface_SurfaceGrid
{
public:
  DEFINE_STANDARD_ALLOC

  // The basis functions of one direction at a list of parameters: those of
  // parameter k are N[k * Order .. k * Order + Order - 1], of the poles from
  // First[k] (0 for the first pole) on.
  struct Bases
  {
    Standard_Integer           Order = 0;
    std::vector<Standard_Real> N;
    std::vector<int>           First;
    // The poles that some parameter weighs: from FirstPole to EndPole - 1.
    Standard_Integer FirstPole = 0, EndPole = 0;
  };

  Standard_EXPORT explicit IntCurveSurface_SurfaceGrid(const Handle(Adaptor3d_HSurface)& theS);

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

  // The bases of theNb parameters of U (theIsU) or V.
  Standard_EXPORT void Compute(const Standard_Boolean theIsU, const Standard_Real* theParams, const size_t theNb,
                               Bases& theBases) const;

  // The point at parameter theI of theU and theJ of theV.
  Standard_EXPORT gp_Pnt Value(const Bases& theU, const size_t theI, const Bases& theV, const size_t theJ) const;

  // The poles of the U curve at parameter theJ of theV (homogeneous, four
  // numbers a pole), for the points of a row of a grid over the parameters
  // of theU: Value(theRow, theU, theI) is Value(theU, theI, theV, theJ) to
  // the bit.  Only the poles that theU weighs are made (a patch of a
  // surface of many spans needs few).
  Standard_EXPORT void Row(const Bases& theV, const size_t theJ, const Bases& theU,
                           std::vector<Standard_Real>& theRow) const;
  // The poles of the V curve at parameter theI of theU, those that theV
  // weighs: Value(theColumn, theV, theJ) is the point at (theI, theJ) of a
  // column of a grid, within rounding of Value(theU, theI, theV, theJ).
  Standard_EXPORT void Column(const Bases& theU, const size_t theI, const Bases& theV,
                              std::vector<Standard_Real>& theColumn) const;
  // The box of the poles that weigh on the patch [theU1, theU2] x [theV1,
  // theV2], which holds the patch (their convex hull does); false, with no
  // box, for an empty patch or weights that are not all positive there.
  Standard_EXPORT Standard_Boolean PatchBox(const Standard_Real theU1, const Standard_Real theU2,
                                            const Standard_Real theV1, const Standard_Real theV2,
                                            Bnd_Box& theBox) const;

  // The point at parameter theI of theU on the row theRow (or at theJ of
  // theV on a column).
  gp_Pnt Value(const std::vector<Standard_Real>& theRow, const Bases& theU, const size_t theI) const
  {
    return combine(&theU.N[theI * size_t(theU.Order)], theU.Order, &theRow[4 * size_t(theU.First[theI])]);
  }

  // Value(theRow, theU, i) into thePnts[i] for each parameter i of theU
  // whose theToDo[i] is not 0, to the bit.
  Standard_EXPORT void Values(const std::vector<Standard_Real>& theRow, const Bases& theU, const char* theToDo,
                              gp_Pnt* thePnts) const;

private:
  struct Direction
  {
    Standard_Integer           Degree  = 0;
    Standard_Integer           NbPoles = 0;
    std::vector<Standard_Real> Flat;
  };

  Standard_Boolean init(const Handle(Adaptor3d_HSurface)& theS);
  // The pole of a row's curve from the column of poles at theQ.
  void rowPole(const Standard_Real* theQ, const Standard_Real* theNV, const Standard_Integer theOrder,
               Standard_Real* theR) const;
  // The point of the row poles theR (four numbers a pole) weighted by the
  // theOrder basis values theNU.
  gp_Pnt combine(const Standard_Real* theNU, const Standard_Integer theOrder, const Standard_Real* theR) const
  {
    Standard_Real x, y, z;
    if (!myIsRational)
    {
      // The weights are ones: the sums of x, y and z alone, the same bits.
      sum3(theNU, theOrder, theR, x, y, z);
      return gp_Pnt(x, y, z);
    }
    Standard_Real w = 0.0;
    x = y = z = 0.0;
    for (Standard_Integer a = 0; a < theOrder; ++a, theR += 4)
    {
      x += theNU[a] * theR[0];
      y += theNU[a] * theR[1];
      z += theNU[a] * theR[2];
      w += theNU[a] * theR[3];
    }
    return gp_Pnt(x / w, y / w, z / w);
  }
  // x, y and z of the sum of theN[a] times the points theP (four numbers
  // apart), a from 0 up to theOrder, summed in that order: the cubic order
  // spelled out, the same sums to the bit.
  static void sum3(const Standard_Real* theN, const Standard_Integer theOrder, const Standard_Real* theP,
                   Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ)
  {
    Standard_Real x = 0.0, y = 0.0, z = 0.0;
    if (theOrder == 4)
    {
      x += theN[0] * theP[0];
      y += theN[0] * theP[1];
      z += theN[0] * theP[2];
      x += theN[1] * theP[4];
      y += theN[1] * theP[5];
      z += theN[1] * theP[6];
      x += theN[2] * theP[8];
      y += theN[2] * theP[9];
      z += theN[2] * theP[10];
      x += theN[3] * theP[12];
      y += theN[3] * theP[13];
      z += theN[3] * theP[14];
    }
    else
      for (Standard_Integer a = 0; a < theOrder; ++a, theP += 4)
      {
        x += theN[a] * theP[0];
        y += theN[a] * theP[1];
        z += theN[a] * theP[2];
      }
    theX = x;
    theY = y;
    theZ = z;
  }

  Direction                  myU, myV;
  // The poles U first in V rows: (i, j) at 4 (i NbVPoles + j), as
  // (w x, w y, w z, w) (w = 1 when not rational); each written once from
  // the surface's net, so not set beforehand.  A block of the kernel's
  // pool, kept warm for the next grid.
  Standard_BlockDeleter::Block<Standard_Real> myPoles;
  Standard_Boolean           myIsRational = Standard_False;
  Standard_Boolean           myIsDone     = Standard_False;
};

#endif
