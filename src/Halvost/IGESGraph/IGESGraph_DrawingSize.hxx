// Drawing size property (type 406, form 16): the extent of a drawing along
// the positive X and Y axes of drawing space, after a count of property
// values (2 in a correct entity).
#ifndef IGESGraph_DrawingSize_HeaderFile
#define IGESGraph_DrawingSize_HeaderFile

#include <IGESData_IGESEntity.hxx>

DEFINE_STANDARD_HANDLE(IGESGraph_DrawingSize, IGESData_IGESEntity)

class IGESGraph_DrawingSize : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGraph_DrawingSize();

  // Sets type 406, form 16.
  Standard_EXPORT void Init(const Standard_Integer theNbProps,
                            const Standard_Real    theXSize,
                            const Standard_Real    theYSize);

  Standard_Integer NbPropertyValues() const noexcept { return myNbProps; }
  Standard_Real    XSize() const noexcept { return myXSize; }
  Standard_Real    YSize() const noexcept { return myYSize; }

  DEFINE_STANDARD_RTTI(IGESGraph_DrawingSize)

private:
  Standard_Integer myNbProps;
  Standard_Real    myXSize;
  Standard_Real    myYSize;
};

#endif
