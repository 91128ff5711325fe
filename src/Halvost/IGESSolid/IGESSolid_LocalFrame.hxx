// The local frame of the block, the wedge and the ellipsoid: an X and a Z
// axis stored as given (neither normalised nor refused when null), answered
// normalised, with the Y axis derived as Z x X so that (X, Y, Z) is
// right-handed, and the three axes moved by the entity's own
// transformation.  TheEntity derives from IGESData_IGESEntity and from this
// class.
#ifndef IGESSolid_LocalFrame_HeaderFile
#define IGESSolid_LocalFrame_HeaderFile

#include <IGESSolid_Directions.hxx>

template <class TheEntity>
class IGESSolid_LocalFrame
{
public:
  // The axes as stored, not normalised (possibly null).
  const gp_XYZ& StoredXAxis() const { return myXAxis; }
  const gp_XYZ& StoredZAxis() const { return myZAxis; }

  // The axes normalised; a null vector (for Y, parallel or null axes)
  // raises Standard_ConstructionError.
  gp_Dir XAxis() const { return gp_Dir(myXAxis); }
  gp_Dir YAxis() const { return gp_Dir(IGESSolid_Directions::YVector(myXAxis, myZAxis)); }
  gp_Dir ZAxis() const { return gp_Dir(myZAxis); }

  // The stored vectors (for Y, Z x X) moved by the linear part of the
  // entity's own transformation, then normalised; XAxis(), YAxis() and
  // ZAxis() without one.
  gp_Dir TransformedXAxis() const { return IGESSolid_Directions::TransformedDir(entity(), myXAxis); }
  gp_Dir TransformedYAxis() const
  {
    return IGESSolid_Directions::TransformedDir(entity(), IGESSolid_Directions::YVector(myXAxis, myZAxis));
  }
  gp_Dir TransformedZAxis() const { return IGESSolid_Directions::TransformedDir(entity(), myZAxis); }

protected:
  IGESSolid_LocalFrame()
      : myXAxis(0.0, 0.0, 0.0)
      , myZAxis(0.0, 0.0, 0.0)
  {}

  void SetFrame(const gp_XYZ& theXAxis, const gp_XYZ& theZAxis)
  {
    myXAxis = theXAxis;
    myZAxis = theZAxis;
  }

private:
  const IGESData_IGESEntity& entity() const { return static_cast<const TheEntity&>(*this); }

  gp_XYZ myXAxis;
  gp_XYZ myZAxis;
};

#endif
