// Basic dimension property (type 406, form 31): marks a dimension as basic
// and gives the four corners of the box drawn around it.
#ifndef IGESDimen_BasicDimension_HeaderFile
#define IGESDimen_BasicDimension_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

DEFINE_STANDARD_HANDLE(IGESDimen_BasicDimension, IGESData_IGESEntity)

class IGESDimen_BasicDimension : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDimen_BasicDimension();

  // Stores the values as given (8 property values when well formed); sets
  // type 406, form 31.
  Standard_EXPORT void Init(const Standard_Integer theNbPropVal,
                            const gp_XY&           theLowerLeft,
                            const gp_XY&           theLowerRight,
                            const gp_XY&           theUpperRight,
                            const gp_XY&           theUpperLeft);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  gp_Pnt2d         LowerLeft() const { return gp_Pnt2d(myLowerLeft); }
  gp_Pnt2d         LowerRight() const { return gp_Pnt2d(myLowerRight); }
  gp_Pnt2d         UpperRight() const { return gp_Pnt2d(myUpperRight); }
  gp_Pnt2d         UpperLeft() const { return gp_Pnt2d(myUpperLeft); }

  DEFINE_STANDARD_RTTI(IGESDimen_BasicDimension)

private:
  Standard_Integer myNbPropertyValues = 0;
  gp_XY            myLowerLeft;
  gp_XY            myLowerRight;
  gp_XY            myUpperRight;
  gp_XY            myUpperLeft;
};

#endif
