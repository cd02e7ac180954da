"""Language keys of the sentence service, in the column order of Sentence2.csv.

Each key is also the suffix of a hint table (Hint_<key>.csv). The short codes
are only used inside these content files.
"""

LANGUAGES = [
    ("en", "English"),
    ("ja", "Japanese"),
    ("ko", "Korean"),
    ("zhs", "Simplified"),
    ("zht", "Traditional"),
    ("fr", "French"),
    ("it", "Italian"),
    ("de", "German"),
    ("es", "Spanish"),
    ("nl", "Dutch"),
    ("ru", "Russian"),
    ("hu", "Hungarian"),
    ("pt", "Portuguese"),
    ("ar", "Arabic"),
    ("no", "Norwegian"),
    ("pl", "Polish"),
    ("tr", "Turkish"),
    ("uk", "Ukrainian"),
    ("ro", "Romanian"),
    ("bg", "Bulgarian"),
]

CODES = [code for code, _ in LANGUAGES]
KEYS = [key for _, key in LANGUAGES]
