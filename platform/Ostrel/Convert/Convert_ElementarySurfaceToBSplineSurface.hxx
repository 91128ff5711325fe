// The rational B-spline form of an elementary surface (or of a patch of it),
// as computed by one of the converters derived from this class.  Accessor
// indices run from 1; an index outside raises Standard_OutOfRange.
//
// Every such surface is swept by a profile turning about the Z axis of the
// surface's frame: P(u, v) = O + r(v) (cos u X + sin u Y) + z(v) Z.  The
// turn is a rational quadratic B-spline in U (tangent of the half angle,
// every span within 2 pi / 3; a whole turn is U-periodic: knots 0, 2 pi / 3,
// 4 pi / 3, 2 pi of multiplicity 2 and six poles), the profile a B-spline in
// V (a segment, or an arc of a circle built like the turn).
#ifndef Convert_ElementarySurfaceToBSplineSurface_HeaderFile
#define Convert_ElementarySurfaceToBSplineSurface_HeaderFile

#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_XY.hxx>

#include <vector>

class Convert_UnitArc;

class Convert_ElementarySurfaceToBSplineSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer UDegree() const noexcept { return myUDegree; }
  Standard_Integer VDegree() const noexcept { return myVDegree; }
  Standard_Integer NbUPoles() const noexcept { return myNbUPoles; }
  Standard_Integer NbVPoles() const noexcept { return myNbVPoles; }
  Standard_Integer NbUKnots() const noexcept { return static_cast<Standard_Integer>(myUKnots.size()); }
  Standard_Integer NbVKnots() const noexcept { return static_cast<Standard_Integer>(myVKnots.size()); }
  Standard_Boolean IsUPeriodic() const noexcept { return myIsUPeriodic; }
  Standard_Boolean IsVPeriodic() const noexcept { return myIsVPeriodic; }

  Standard_EXPORT gp_Pnt           Pole(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const;
  Standard_EXPORT Standard_Real    Weight(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const;
  Standard_EXPORT Standard_Real    UKnot(const Standard_Integer theUIndex) const;
  Standard_EXPORT Standard_Real    VKnot(const Standard_Integer theVIndex) const;
  Standard_EXPORT Standard_Integer UMultiplicity(const Standard_Integer theUIndex) const;
  Standard_EXPORT Standard_Integer VMultiplicity(const Standard_Integer theVIndex) const;

protected:
  // A rational B-spline profile (r, z) in V.
  struct Profile
  {
    Standard_Integer    myDegree   = 1;
    Standard_Boolean    myPeriodic = Standard_False;
    std::vector<gp_XY>  myPoles;
    std::vector<double> myWeights;
    std::vector<double> myKnots;
    std::vector<int>    myMults;
  };

  Convert_ElementarySurfaceToBSplineSurface();

  // The segment from (r1, z1) at V1 to (r2, z2) at V2 (V1 < V2, else
  // Standard_DomainError).
  static Profile segment(const Standard_Real theR1, const Standard_Real theZ1, const Standard_Real theR2,
                         const Standard_Real theZ2, const Standard_Real theV1, const Standard_Real theV2);

  // r = theR0 + theRho cos v, z = theRho sin v along theArc.
  static Profile circle(const Convert_UnitArc& theArc, const Standard_Real theR0, const Standard_Real theRho);

  // Fills the surface from the turn in U and the profile in V.
  void sweep(const gp_Ax3& theFrame, const Convert_UnitArc& theTurn, const Profile& theProfile);

private:
  Standard_Integer    myUDegree;
  Standard_Integer    myVDegree;
  Standard_Integer    myNbUPoles;
  Standard_Integer    myNbVPoles;
  Standard_Boolean    myIsUPeriodic;
  Standard_Boolean    myIsVPeriodic;
  std::vector<gp_Pnt> myPoles;   // U index outer
  std::vector<double> myWeights; // same layout
  std::vector<double> myUKnots;
  std::vector<double> myVKnots;
  std::vector<int>    myUMults;
  std::vector<int>    myVMults;
};

#endif
