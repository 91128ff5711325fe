// The steps that the Tools of the constructive solids and of the analytic
// surfaces repeat: optional values read with their defaults, direction
// triples refused when null and warned when not of unit length, the
// directory rules of the family, the checks of a local frame, and the
// dumps of values and of referenced entities.
#ifndef IGESSolid_ToolValues_HeaderFile
#define IGESSolid_ToolValues_HeaderFile

#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>
#include <gp_XYZ.hxx>

class IGESSolid_ToolValues
{
public:
  // ------------------------------------------------------------------ reading

  // An optional real: void or beyond the last parameter gives theDefault;
  // otherwise it is read under theName, and theValue keeps the value it
  // had when the read fails.
  Standard_EXPORT static void ReadOptionalReal(IGESData_ParamReader&  thePR,
                                               const Standard_CString theName,
                                               Standard_Real&         theValue,
                                               const Standard_Real    theDefault);

  // Three optional reals named theBase followed by " (X)", " (Y)", " (Z)"
  // (theSuffixes "XYZ") or " (I)", " (J)", " (K)" ("IJK"), each read as
  // ReadOptionalReal with the coordinate of theDefault; a component that
  // fails to read is 0.
  Standard_EXPORT static gp_XYZ ReadOptionalXYZ(IGESData_ParamReader&  thePR,
                                                const Standard_CString theBase,
                                                const Standard_CString theSuffixes,
                                                const gp_XYZ&          theDefault);

  // A direction read as ReadOptionalXYZ with the suffixes "IJK".  A null
  // triple has no direction: the fail theNullFail is added and theDefault
  // taken in its place, so that the entity's accessors can normalise it.
  Standard_EXPORT static gp_XYZ ReadDirection(IGESData_ParamReader&  thePR,
                                              const Standard_CString theBase,
                                              const gp_XYZ&          theDefault,
                                              const Standard_CString theNullFail);

  // Three required reals read together as one triple under theName (a
  // failed triple is (0, 0, 0)).
  Standard_EXPORT static gp_XYZ ReadTriple(IGESData_ParamReader& thePR, const Standard_CString theName);

  // Reads the count of a list at the current parameter, under theName,
  // for items of theItemSize parameters each.  A count that is not read or
  // not above 0 gives the fail theNotPositive, one whose items would lie
  // beyond the entity (tested in 64 bits, before anything is made) the fail
  // theName followed by " : too many values to read"; theNb is then 0.
  Standard_EXPORT static void ReadListCount(IGESData_ParamReader&  thePR,
                                            const Standard_CString theName,
                                            const Standard_CString theNotPositive,
                                            Standard_Integer&      theNb,
                                            const Standard_Integer theItemSize);

  // The warning theWarning when theRead differs from its normalised form
  // by more than 1e-5 in a coordinate (nothing for a null triple).
  Standard_EXPORT static void
  WarnNotUnit(IGESData_ParamReader& thePR, const gp_XYZ& theRead, const Standard_CString theWarning);

  // An entity of class T at the current parameter, null not accepted, in
  // the status form: a failure is sent as the fail theKey with the text of
  // the key of its status ("IGES_217", "IGES_216", "IGES_218") as
  // argument, and nothing when the read set no status.
  template <class T>
  static Standard_Handle<T>
  ReadKeyedRef(IGESData_ParamReader& thePR, const Handle(IGESData_IGESReaderData)& theIR, const Standard_CString theKey)
  {
    IGESData_Status    aStatus = IGESData_EntityOK;
    Standard_Handle<T> anEnt;
    if (!thePR.ReadEntity(theIR, thePR.Current(), aStatus, T::get_type_descriptor(), anEnt, Standard_False))
    {
      anEnt.Nullify();
      SendStatusFail(thePR, theKey, aStatus);
    }
    return anEnt;
  }

  // An entity of class T read under theName, null not accepted (the
  // reader's fail on failure, and a null handle).
  template <class T>
  static Standard_Handle<T> ReadNamedRef(IGESData_ParamReader&                  thePR,
                                         const Handle(IGESData_IGESReaderData)& theIR,
                                         const Standard_CString                 theName,
                                         const Standard_Boolean                 theNullAllowed = Standard_False)
  {
    Standard_Handle<T> anEnt;
    if (!thePR.ReadEntity(theIR, thePR.Current(), theName, T::get_type_descriptor(), anEnt, theNullAllowed))
      anEnt.Nullify();
    return anEnt;
  }

  // ------------------------------------------------------------------ copy

  // The image of theEnt in the copy tool when theKept, else null: the
  // references that only a parametrised surface carries.
  template <class T>
  static Standard_Handle<T>
  CopyIf(const Standard_Boolean theKept, const Standard_Handle<T>& theEnt, Interface_CopyTool& theTC)
  {
    return theKept ? IGESData_ToolHelpers::CopyEntity<T>(theEnt, theTC) : Standard_Handle<T>();
  }

  // ------------------------------------------------------------------ writing

  static void SendXYZ(IGESData_IGESWriter& theIW, const gp_XYZ& theXYZ)
  {
    theIW.Send(theXYZ.X());
    theIW.Send(theXYZ.Y());
    theIW.Send(theXYZ.Z());
  }

  // A stored direction normalised (a null one as it is).
  Standard_EXPORT static void SendDirection(IGESData_IGESWriter& theIW, const gp_XYZ& theStored);

  // ------------------------------------------------------------------ rules

  // The rules of the family: type theType, forms theLow to theUp,
  // structure void, line font and colour any.
  Standard_EXPORT static IGESData_DirChecker
  Checker(const Standard_Integer theType, const Standard_Integer theLow, const Standard_Integer theUp);

  // Checker, with the hierarchy status ignored when theHierarchyIgnored,
  // and the use flag 0 required: the rules of the primitives and swept
  // solids.
  Standard_EXPORT static IGESData_DirChecker
  PrimitiveChecker(const Standard_Integer theType,
                   const Standard_Integer theUp,
                   const Standard_Boolean theHierarchyIgnored = Standard_True);

  // The rules of the analytic surfaces: Checker of theType with forms 0
  // to 1, blank and hierarchy status ignored, and the subordinate status 1
  // required when theSubordinate.
  Standard_EXPORT static IGESData_DirChecker SurfaceChecker(const Standard_Integer theType,
                                                            const Standard_Boolean theSubordinate);

  // ------------------------------------------------------------------ checks

  // True when the form of theEnt is not 1 for a parametrised surface, or
  // not 0 for an unparametrised one.
  static Standard_Boolean FormMismatch(const IGESData_IGESEntity& theEnt, const Standard_Boolean theParametrised)
  {
    return theEnt.FormNumber() != (theParametrised ? 1 : 0);
  }

  // The fail "Parametrised Status Mismatches with Form Number" on a
  // FormMismatch.
  Standard_EXPORT static void CheckFormMismatch(const Handle(Interface_Check)& theCheck,
                                                const IGESData_IGESEntity&     theEnt,
                                                const Standard_Boolean         theParametrised);

  // The fail theNullFail when theStored is null; false then.
  Standard_EXPORT static Standard_Boolean
  CheckDirection(const Handle(Interface_Check)& theCheck, const gp_XYZ& theStored, const Standard_CString theNullFail);

  // The local frame of theXAxis and theZAxis: a fail for each null axis
  // ("XAxis : Null vector", "ZAxis : Null vector"), else "Local Z axis :
  // Not orthogonal to X axis" when the normalised axes have a dot product
  // beyond 1e-4 in magnitude.
  Standard_EXPORT static void
  CheckFrame(const Handle(Interface_Check)& theCheck, const gp_XYZ& theXAxis, const gp_XYZ& theZAxis);

  // ------------------------------------------------------------------ dump

  // theLabel, the point of theEnt (with its moved value above level 5 when
  // theEnt has a transformation) and an end of line.
  Standard_EXPORT static void DumpPoint(const Handle(Message_Messenger)& theS,
                                        const Standard_CString           theLabel,
                                        const Standard_Integer           theLevel,
                                        const IGESData_IGESEntity&       theEnt,
                                        const gp_XYZ&                    theXYZ);

  // The same for a stored direction, printed normalised (a null one as it
  // is) and moved by the linear part of the transformation.
  Standard_EXPORT static void DumpDirection(const Handle(Message_Messenger)& theS,
                                            const Standard_CString           theLabel,
                                            const Standard_Integer           theLevel,
                                            const IGESData_IGESEntity&       theEnt,
                                            const gp_XYZ&                    theStored);

  // The last line of a surface with an optional reference direction:
  // "Surface is Parametrised  -  Reference direction : " and the direction
  // (IGESSolid_ToolHelpers::DumpRef), or "Surface is UnParametrised"; an end of line.
  Standard_EXPORT static void DumpParametrised(const IGESData_IGESDumper&         theDumper,
                                               const Handle(Message_Messenger)&   theS,
                                               const Standard_Integer             theLevel,
                                               const Handle(IGESData_IGESEntity)& theRefDir);

private:
  Standard_EXPORT static void
  SendStatusFail(IGESData_ParamReader& thePR, const Standard_CString theKey, const IGESData_Status theStatus);
};

#endif
