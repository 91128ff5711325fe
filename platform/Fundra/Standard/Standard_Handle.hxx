// Reference-counted pointer to a Standard_Transient object.
//
// Every transient class C has its handle type Handle_C (also written
// Handle(C)), an instance of this template.  Copying a handle shares the
// object; the object is deleted with its last handle.  A handle of a derived
// class converts implicitly to a handle of any base class; DownCast goes the
// other way and gives a null handle for an object of another kind.
#ifndef Standard_Handle_HeaderFile
#define Standard_Handle_HeaderFile

#include <Standard_Transient.hxx>

#include <cstddef>
#include <functional>
#include <type_traits>

template <class T>
class Standard_Handle
{
  template <class U> friend class Standard_Handle;

public:
  typedef T element_type;

  Standard_Handle() noexcept : myEntity(nullptr) {}
  Standard_Handle(std::nullptr_t) noexcept : myEntity(nullptr) {}

  Standard_Handle(const T* thePtr) : myEntity(toTransient(thePtr)) { beginScope(); }

  Standard_Handle(const Standard_Handle& theOther) noexcept : myEntity(theOther.myEntity)
  {
    beginScope();
  }

  Standard_Handle(Standard_Handle&& theOther) noexcept : myEntity(theOther.myEntity)
  {
    theOther.myEntity = nullptr;
  }

  // Widening from a handle of a derived class.
  template <class U, class = typename std::enable_if<std::is_base_of<T, U>::value>::type>
  Standard_Handle(const Standard_Handle<U>& theOther) noexcept : myEntity(theOther.myEntity)
  {
    beginScope();
  }

  template <class U, class = typename std::enable_if<std::is_base_of<T, U>::value>::type>
  Standard_Handle(Standard_Handle<U>&& theOther) noexcept : myEntity(theOther.myEntity)
  {
    theOther.myEntity = nullptr;
  }

  ~Standard_Handle() { endScope(); }

  Standard_Handle& operator=(const Standard_Handle& theOther) noexcept
  {
    assign(theOther.myEntity);
    return *this;
  }

  Standard_Handle& operator=(Standard_Handle&& theOther) noexcept
  {
    if (this != &theOther)
    {
      endScope();
      myEntity          = theOther.myEntity;
      theOther.myEntity = nullptr;
    }
    return *this;
  }

  template <class U, class = typename std::enable_if<std::is_base_of<T, U>::value>::type>
  Standard_Handle& operator=(const Standard_Handle<U>& theOther) noexcept
  {
    assign(theOther.myEntity);
    return *this;
  }

  Standard_Handle& operator=(const T* thePtr)
  {
    assign(toTransient(thePtr));
    return *this;
  }

  Standard_Handle& operator=(std::nullptr_t) noexcept
  {
    Nullify();
    return *this;
  }

  // Releases the object; the handle becomes null.
  void Nullify() noexcept
  {
    endScope();
    myEntity = nullptr;
  }

  Standard_Boolean IsNull() const noexcept { return myEntity == nullptr; }

  void reset(T* thePtr = nullptr) { assign(toTransient(thePtr)); }

  T* get() const noexcept { return static_cast<T*>(myEntity); }
  T* Access() const noexcept { return get(); }
  T* operator->() const noexcept { return get(); }
  T& operator*() const noexcept { return *get(); }

  explicit operator bool() const noexcept { return myEntity != nullptr; }

  // Identity comparison.
  template <class U> bool operator==(const Standard_Handle<U>& theOther) const noexcept
  {
    return myEntity == theOther.myEntity;
  }
  template <class U> bool operator!=(const Standard_Handle<U>& theOther) const noexcept
  {
    return myEntity != theOther.myEntity;
  }
  bool operator==(const Standard_Transient* thePtr) const noexcept { return myEntity == thePtr; }
  bool operator!=(const Standard_Transient* thePtr) const noexcept { return myEntity != thePtr; }
  bool operator==(std::nullptr_t) const noexcept { return myEntity == nullptr; }
  bool operator!=(std::nullptr_t) const noexcept { return myEntity != nullptr; }
  template <class U> bool operator<(const Standard_Handle<U>& theOther) const noexcept
  {
    return std::less<const Standard_Transient*>()(myEntity, theOther.myEntity);
  }

  // A handle to the same object when it is of kind T, otherwise a null handle.
  template <class U> static Standard_Handle DownCast(const Standard_Handle<U>& theOther)
  {
    return Standard_Handle(kindCast(theOther.get()));
  }

  template <class U> static Standard_Handle DownCast(const U* thePtr)
  {
    return Standard_Handle(kindCast(const_cast<U*>(thePtr)));
  }

private:
  // True for a class that declares its own descriptor (DEFINE_STANDARD_RTTI
  // in its body): the object's descriptor then tells whether it is of kind X.
  template <class X, class = void> struct hasOwnType : std::false_type
  {
  };
  template <class X>
  struct hasOwnType<X, typename std::enable_if<std::is_same<typename X::Standard_TypeOwner, X>::value>::type>
      : std::true_type
  {
  };

  // thePtr as a T when its object is of kind T.  A class with its own
  // descriptor is recognised by comparing descriptors along the object's
  // ancestors (one object per class in the process, compared by address);
  // the others fall back on the language's cast.
  template <class U> static T* kindCast(U* thePtr)
  {
    if constexpr (hasOwnType<T>::value && std::is_base_of<Standard_Transient, U>::value)
    {
      if (thePtr == nullptr)
        return nullptr;
      const auto& aKind = T::get_type_descriptor();
      const auto& aType = thePtr->DynamicType();
      if (aType.get() != aKind.get() && !aType->SubType(aKind))
        return nullptr;
      return static_cast<T*>(static_cast<Standard_Transient*>(thePtr));
    }
    else
      return dynamic_cast<T*>(thePtr);
  }

  static Standard_Transient* toTransient(const T* thePtr) noexcept
  {
    return const_cast<Standard_Transient*>(static_cast<const Standard_Transient*>(thePtr));
  }

  void beginScope() const noexcept
  {
    if (myEntity != nullptr)
      myEntity->IncrementRefCounter();
  }

  void endScope() noexcept
  {
    if (myEntity != nullptr && myEntity->DecrementRefCounter() == 0)
      myEntity->Delete();
  }

  void assign(Standard_Transient* theEntity) noexcept
  {
    if (theEntity == myEntity)
      return;
    if (theEntity != nullptr)
      theEntity->IncrementRefCounter();
    endScope();
    myEntity = theEntity;
  }

  Standard_Transient* myEntity;
};

// The handle type of a class: Handle(Geom_Curve) is Handle_Geom_Curve.
#define Handle(Class) Handle_##Class

namespace std
{
template <class T> struct hash<Standard_Handle<T>>
{
  std::size_t operator()(const Standard_Handle<T>& theHandle) const noexcept
  {
    return std::hash<const void*>()(static_cast<const void*>(theHandle.get()));
  }
};
} // namespace std

#endif
