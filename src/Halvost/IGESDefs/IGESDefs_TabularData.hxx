// The tabular data (IGES type 406, form 11): a property given as a table,
// the values of NI independent variables (each with its type and its
// number of values) and of ND dependent variables.  Reading fills only the
// first dependent variable; the others keep no values.  A variable without
// values, and a table without variables, hold null lists.
#ifndef IGESDefs_TabularData_HeaderFile
#define IGESDefs_TabularData_HeaderFile

#include <IGESBasic_HArray1OfHArray1OfReal.hxx>
#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_TabularData, IGESData_IGESEntity)

class IGESDefs_TabularData : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDefs_TabularData();

  // Stores the values, type 406, form 11.  The three independent lists
  // must start at 1 and have the same length, and the dependent list must
  // start at 1, else Standard_DimensionMismatch "IGESDefs_TabularData :
  // Init"; a null list counts as empty.
  Standard_EXPORT void Init(const Standard_Integer                          theNbProps,
                            const Standard_Integer                          thePropType,
                            const Handle(TColStd_HArray1OfInteger)&         theTypesInd,
                            const Handle(TColStd_HArray1OfInteger)&         theNbValuesInd,
                            const Handle(IGESBasic_HArray1OfHArray1OfReal)& theValuesInd,
                            const Handle(IGESBasic_HArray1OfHArray1OfReal)& theValuesDep);

  Standard_Integer NbPropertyValues() const noexcept { return myNbPropertyValues; }
  // The stored number of property values (the reader sets it to the
  // parameters it read after the first).
  Standard_Integer ComputedNbPropertyValues() const noexcept { return myNbPropertyValues; }
  // Sets the computed number of property values when it differs; true
  // when it changed something (never, as both are the same).
  Standard_EXPORT Standard_Boolean OwnCorrect();

  Standard_Integer PropertyType() const noexcept { return myPropertyType; }
  Standard_Integer NbDependents() const noexcept
  {
    return myDependentValues.IsNull() ? 0 : myDependentValues->Length();
  }
  Standard_Integer NbIndependents() const noexcept
  {
    return myTypeOfIndependentVariables.IsNull() ? 0 : myTypeOfIndependentVariables->Length();
  }

  // The type and the number of values of independent variable theNum;
  // Standard_OutOfRange outside 1..NbIndependents.
  Standard_EXPORT Standard_Integer TypeOfIndependents(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer NbValues(const Standard_Integer theNum) const;
  // Value theValNum of independent variable theVarNum; Standard_OutOfRange
  // when the variable holds no such value.
  Standard_EXPORT Standard_Real IndependentValue(const Standard_Integer theVarNum,
                                                 const Standard_Integer theValNum) const;
  // The values of dependent variable theNum, null when it has none;
  // Standard_OutOfRange outside 1..NbDependents.
  Standard_EXPORT Handle(TColStd_HArray1OfReal) DependentValues(const Standard_Integer theNum) const;
  // Value theValNum of dependent variable theVarNum; Standard_OutOfRange
  // when the variable holds no such value.
  Standard_EXPORT Standard_Real DependentValue(const Standard_Integer theVarNum,
                                               const Standard_Integer theValNum) const;

  DEFINE_STANDARD_RTTI(IGESDefs_TabularData)

private:
  friend class IGESDefs_ToolTabularData;

  Standard_Integer                         myNbPropertyValues;
  Standard_Integer                         myPropertyType;
  Handle(TColStd_HArray1OfInteger)         myTypeOfIndependentVariables;
  Handle(TColStd_HArray1OfInteger)         myNumberOfValues;
  Handle(IGESBasic_HArray1OfHArray1OfReal) myIndependentValues;
  Handle(IGESBasic_HArray1OfHArray1OfReal) myDependentValues;
};

#endif
