// The axis of the cylinder, the cone frustum, the torus and the solid of
// revolution: a direction stored as given (neither normalised nor refused
// when null), answered normalised, and moved by the entity's own
// transformation.  TheEntity derives from IGESData_IGESEntity and from this
// class.
#ifndef IGESSolid_Axis_HeaderFile
#define IGESSolid_Axis_HeaderFile

#include <IGESSolid_Directions.hxx>

template <class TheEntity>
class IGESSolid_Axis
{
public:
  // The axis as stored, not normalised (possibly null).
  const gp_XYZ& StoredAxis() const { return myAxis; }

  // The axis normalised (a null vector raises Standard_ConstructionError).
  gp_Dir Axis() const { return gp_Dir(myAxis); }

  // The stored axis moved by the linear part of the entity's own
  // transformation, then normalised; Axis() without one.
  gp_Dir TransformedAxis() const
  {
    return IGESSolid_Directions::TransformedDir(static_cast<const TheEntity&>(*this), myAxis);
  }

protected:
  IGESSolid_Axis()
      : myAxis(0.0, 0.0, 0.0)
  {}

  void SetAxis(const gp_XYZ& theAxis) { myAxis = theAxis; }

private:
  gp_XYZ myAxis;
};

#endif
